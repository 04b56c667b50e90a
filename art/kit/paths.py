"""Where baked files go."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PREVIEWS = ROOT / "build" / "art"
