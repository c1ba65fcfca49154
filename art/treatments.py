"""Composes the treatment images from the drawings in steps/ and the words in captions.toml."""

import re
import tomllib
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from drawing import DARK_BLUE, PURPLE, WHITE, ArtError, render

ART = Path(__file__).resolve().parent
LANGUAGES = ("es", "ca", "en", "fr", "de", "it")
# A step's name is both its drawing in steps/ and its entry in captions.toml.
TREATMENTS = {
    "FIV_PROPIA": ("stimulation", "retrieval", "fertilisation_partner", "transfer", "test"),
    "FIV_SEMEN": ("stimulation", "retrieval", "fertilisation_donor", "transfer", "test"),
    "FIV_OVULE": ("donation", "lining", "fertilisation_partner", "transfer", "test"),
    "FIV_SEMEN_OVULE": ("donation", "lining", "fertilisation_donor", "transfer", "test"),
    "IAC": ("mild_stimulation", "monitoring", "sperm_partner", "insemination", "test"),
    "IAD": ("mild_stimulation", "monitoring", "sperm_donor", "insemination", "test"),
}

SIZE = (1200, 800)
TITLE_WIDTH = 920  # centred, so it stops short of the close button's corner
# These follow the arches and discs drawn in steps/page.svg.
LEFT, PITCH = 34, 230
ARCH_TOP, ARCH_WIDTH, ARCH_HEIGHT = 172, 212, 310
NUMBER_Y = ARCH_TOP + ARCH_HEIGHT + 14
SENTENCE_WIDTH, SENTENCE_LINES = 202, 6

ITALIC, BOLD_ITALIC, NUMERALS = "PTF56F.ttf", "PTF76F.ttf", "PTS76F.ttf"


def build(out_dir):
    """Writes <language>/t_<kind>.gif under out_dir for every language and treatment."""
    try:
        captions = tomllib.loads(read("captions.toml"))
    except tomllib.TOMLDecodeError as error:
        raise ArtError(f"captions.toml: {error}") from None
    for kind, steps in TREATMENTS.items():
        artwork = illustrate(steps)
        for language in LANGUAGES:
            image = artwork.copy()
            add_captions(ImageDraw.Draw(image), captions, language, kind)
            (out_dir / language).mkdir(parents=True, exist_ok=True)
            to_palette(image).save(out_dir / language / f"t_{kind}.gif")


def read(name):
    try:
        return (ART / name).read_text(encoding="utf-8")
    except OSError as error:
        raise ArtError(f"{name}: {error.strerror}") from None


def font(file, size):
    try:
        # The basic layout gives the same pixels whether or not Pillow has a text shaper.
        return ImageFont.truetype(file, size, layout_engine=ImageFont.Layout.BASIC)
    except OSError:
        raise ArtError(f"the font {file} is missing: install fonts-paratype") from None


def step_drawing(step):
    """The renderer follows no links between files, so the shared parts are pasted in."""
    name = f"steps/{step}.svg"
    svg = read(name).replace("parts.svg#", "#").replace("</svg>", read("steps/parts.svg") + "</svg>")
    for part in re.findall(r'href="#([^"]+)"', svg):
        if f'id="{part}"' not in svg:
            raise ArtError(f"{name}: there is no part called {part}")
    drawing = render(svg, name)
    if drawing.size != (ARCH_WIDTH, ARCH_HEIGHT):
        raise ArtError(f"{name}: the drawing must be {ARCH_WIDTH} × {ARCH_HEIGHT}")
    return drawing


def illustrate(steps):
    """Everything that all languages share: a row of arches, each with its drawing and number."""
    image = render(read("steps/page.svg"), "steps/page.svg").convert("RGB")
    pen = ImageDraw.Draw(image)
    for index, step in enumerate(steps):
        left = LEFT + PITCH * index
        drawing = step_drawing(step)
        image.paste(drawing, (left, ARCH_TOP), drawing)
        pen.text((left + ARCH_WIDTH / 2, NUMBER_Y), str(index + 1), WHITE, font(NUMERALS, 30), "mm")
    return image


def add_captions(pen, captions, language, kind):
    def write(entry, field, face, colour, x, y, width, most_lines=1):
        name = f"captions.toml: {language}.{entry}.{field}"
        text = captions.get(language, {}).get(entry, {}).get(field, "")
        lines = wrap(text, face, width)
        if not lines:
            raise ArtError(f"{name} is missing")
        if len(lines) > most_lines or max(map(face.getlength, lines)) > width:
            raise ArtError(f"{name} doesn't fit {most_lines} line(s) of {width} pixels: {lines}")
        for row, line in enumerate(lines):
            pen.text((x, y + row * (face.size + 7)), line, colour, face, "ms")

    write(kind, "title", font(BOLD_ITALIC, 50), PURPLE, SIZE[0] / 2, 82, TITLE_WIDTH)
    write(kind, "subtitle", font(ITALIC, 34), DARK_BLUE, SIZE[0] / 2, 130, TITLE_WIDTH)
    for index, step in enumerate(TREATMENTS[kind]):
        x = LEFT + PITCH * index + ARCH_WIDTH / 2
        write(step, "heading", font(BOLD_ITALIC, 29), PURPLE, x, 560, ARCH_WIDTH)
        write(step, "sentence", font(ITALIC, 25), DARK_BLUE, x, 600, SENTENCE_WIDTH, SENTENCE_LINES)


def wrap(text, face, width):
    """The most even lines that fit, broken at plain spaces only; a word too wide stands alone."""
    words = [word for word in text.split(" ") if word]
    best = [(0, [])]  # for each count of leading words: their raggedness and their lines
    for end in range(1, len(words) + 1):
        options = []
        for start, (raggedness, lines) in enumerate(best):
            line = " ".join(words[start:end])
            slack = width - face.getlength(line)
            if slack >= 0 or start == end - 1:
                options.append((raggedness + slack**2, lines + [line]))
        best.append(min(options))
    return best[-1][1]


def to_palette(image):
    """Median cut gives each large flat fill an entry of its own, so the fills stay exact."""
    return image.quantize(256, Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
