"""Flattens OpenType pair positioning into a plain 'kern' table, the only kind that FreeType reads by itself."""

from fontTools.ttLib import newTable
from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0

PAIR_POSITIONING = 2
SMALLEST_VISIBLE_ADJUSTMENT = 12


def pair_subtables(font):
    positioning = font["GPOS"].table
    lookups = {index for record in positioning.FeatureList.FeatureRecord if record.FeatureTag == "kern"
               for index in record.Feature.LookupListIndex}
    for index in sorted(lookups):
        for subtable in positioning.LookupList.Lookup[index].SubTable:
            subtable = getattr(subtable, "ExtSubTable", subtable)
            if subtable.LookupType == PAIR_POSITIONING:
                yield subtable


def adjustments(subtable, glyphs):
    """Yields (left glyph, right glyph, value record) for the pairs among the given glyphs."""
    for index, left in enumerate(subtable.Coverage.glyphs):
        if left not in glyphs:
            continue
        if subtable.Format == 1:
            for pair in subtable.PairSet[index].PairValueRecord:
                if pair.SecondGlyph in glyphs:
                    yield left, pair.SecondGlyph, pair.Value1
        else:
            row = subtable.Class1Record[subtable.ClassDef1.classDefs.get(left, 0)]
            for right in glyphs:
                yield left, right, row.Class2Record[subtable.ClassDef2.classDefs.get(right, 0)].Value1


def kern_table(source, new_names, scale):
    """The source's kerning between the glyphs of `new_names`, which maps their old names to their new ones."""
    pairs = {}
    for subtable in pair_subtables(source):
        for left, right, value in adjustments(subtable, new_names):
            pairs.setdefault((new_names[left], new_names[right]), round(getattr(value, "XAdvance", 0) * scale))

    horizontal = KernTable_format_0()
    horizontal.version, horizontal.coverage = 0, 1
    horizontal.kernTable = {pair: shift for pair, shift in pairs.items() if abs(shift) >= SMALLEST_VISIBLE_ADJUSTMENT}
    table = newTable("kern")
    table.version, table.kernTables = 0, [horizontal]
    return table
