/*
 * Prints the digest of the varied raids as 16 zero-padded hex digits.
 */
#include "raidlab/RaidDigest.h"

#include <fmt/core.h>

int main() {
    fmt::print("{:016x}\n", tarnwick::vyk::DigestOfVariedRaids());
}
