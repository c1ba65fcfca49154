"""What the sprite sheet and the treatment images share: the palette and the SVG renderer."""

import io
import subprocess

from PIL import Image

PURPLE = "#8C2D8C"
DARK_BLUE = "#363484"
ORCHID = "#A458A4"
SLATE = "#6C82AE"
LILAC = "#DCC8E2"
PALE_LILAC = "#EFE4F1"
WHITE = "#FFFFFF"


class ArtError(Exception):
    """A source that can't be turned into a picture; the message names it."""


def render(svg, name):
    """Returns the SVG text as an RGBA image at the drawing's own size."""
    try:
        result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    except FileNotFoundError:
        raise ArtError("rsvg-convert is missing: run scripts/setup art") from None
    if result.returncode != 0:
        raise ArtError(f"{name}: {result.stderr.decode().strip()}")
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    if image.getchannel("A").getbbox() is None:
        raise ArtError(f"{name}: the drawing is empty")
    return image
