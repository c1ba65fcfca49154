"""Builds the sprite sheet, its atlas and the two loose pictures from the drawings in pictures/.

A drawing paints with `currentColor` whatever its variants recolour, and borrows shared shapes
with `<use href="../parts.svg#name"/>`.
"""

from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image, ImageOps

from drawing import DARK_BLUE, PURPLE, WHITE, ArtError, render

SOURCES = Path(__file__).resolve().parent / "pictures"
PARTS_LINK = "../parts.svg"
SHEET_WIDTH = 1024
GAP = 2  # Keeps a scaled picture from sampling its neighbour.

MUTED_LILAC = "#C4B8D0"
STEP_GREY = "#77708C"  # White numbers on it reach 4.5:1.


class Picture(NamedTuple):
    source: str
    size: tuple[int, int]
    colour: str | None = None  # Replaces the drawing's currentColor.
    style: str | None = None  # A class that the style sheet in parts.svg knows.
    view: str | None = None  # The part of the drawing (a viewBox) to scale to `size`.
    flipped: bool = False  # Upside down.


LANGUAGES = {
    "en": "english", "fr": "french", "it": "italian",
    "de": "german", "es": "spanish", "ca": "catalan",
}
FAMILIES = ["parejaMasculina", "parejaFemenina", "noPareja"]
CONDITIONS = [
    "insuficienciaOvarica", "ligaduraTrompas", "seroPositiva", "enfermedadHereditaria", "noLoSe",
    "pocosEspermatozoides", "noEspermatozoides", "vasectomia", "hepatitis",
]
TREATMENTS = ["FIV_OVULE", "FIV_SEMEN_OVULE", "FIV_PROPIA", "FIV_SEMEN", "IAD", "IAC"]

SHEET = {
    "logo": Picture("brand/logo", (190, 56)),
    "pattern": Picture("brand/pattern", (120, 60)),
    "patternFlipped": Picture("brand/pattern", (120, 60), flipped=True),
    "blackGirl": Picture("people/woman", (194, 382)),
    "introWomanBlack": Picture("people/smallWoman", (56, 160), PURPLE),
    "introWomanGrey": Picture("people/smallWoman", (56, 160), MUTED_LILAC),
    "preFormSiguiente": Picture("controls/next", (230, 84)),
    "preFormVolver": Picture("controls/back", (200, 84)),
    "goFormulario": Picture("controls/startTest", (260, 84)),
    "inicio": Picture("controls/home", (111, 50)),
    "preRegistroButton": Picture("controls/preRegister", (326, 60)),
    "registroButton": Picture("controls/register", (326, 60)),
    "enqueconsisteButton": Picture("controls/details", (270, 44)),
    "introBGLila": Picture("controls/introButton", (172, 128)),
    "arrow": Picture("controls/arrow", (62, 62)),
    "arrowInactive": Picture("controls/quietArrow", (62, 62)),
    "arrowScroll": Picture("controls/scrollArrow", (20, 12)),
    "closeButton": Picture("controls/close", (56, 56)),
    "bar": Picture("controls/ageBar", (590, 26)),
    "barIntentos": Picture("controls/monthsBar", (590, 26)),
    "track": Picture("controls/pin", (56, 64)),
    "loading": Picture("controls/spinner", (64, 64)),
    "circleActive": Picture("controls/dot", (14, 14), PURPLE),
    "circleInactive": Picture("controls/dot", (14, 14), MUTED_LILAC),
    "pasoNumBGSelected": Picture("controls/dot", (10, 10), PURPLE, view="0 0 14 14"),
    "circleTest": Picture("controls/currentStep", (68, 68)),
    "pasoNumBGPrevious": Picture("controls/step", (52, 52), DARK_BLUE),
    "pasoNumBG": Picture("controls/step", (52, 52), STEP_GREY),
    "noSelectedBG": Picture("panels/card", (180, 210)),
    "selectedBG": Picture("panels/selectedCard", (180, 210)),
    "noSelectedBG2": Picture("panels/tile", (297, 90)),
    "selectedBG2": Picture("panels/selectedTile", (297, 90)),
    "bocadillo": Picture("panels/bubble", (191, 150)),
    "bgResultado": Picture("panels/result", (300, 336)),
    "bgPrecioResultado": Picture("panels/price", (300, 54)),
    "bgMasInfo": Picture("panels/moreInfo", (165, 44)),
    "bgAvisoRegistro": Picture("panels/notice", (52, 62)),
}
for code, name in LANGUAGES.items():
    SHEET[f"{name}_big"] = Picture(f"flags/{name}", (155, 130))
    SHEET[f"{code}_small"] = Picture(f"flags/{name}", (48, 34), view="14.5 3.4 126 89.25")
for name in FAMILIES:
    SHEET[name] = Picture(f"people/{name}", (120, 104))
    SHEET[f"{name}Selected"] = Picture(
        f"people/{name}", (156, 135), WHITE, style="onPurple", view="0 0 120 104"
    )
for name in CONDITIONS:
    SHEET[name] = Picture(f"conditions/{name}", (66, 66))
    SHEET[f"{name}Selected"] = Picture(f"conditions/{name}", (66, 66), WHITE)
for name in TREATMENTS:
    SHEET[f"resultado_{name}"] = Picture(f"results/{name}", (150, 140))
for number, name in enumerate(["information", "estimate", "team", "travel", "insurance", "visit"], 1):
    SHEET[f"registroIcono{number}"] = Picture(f"services/{name}", (60, 60))

LOOSE = {
    "FormularioBG": Picture("panels/form", (686, 464)),
    "tulvia": Picture("brand/icon", (256, 256)),
}


def load(source):
    try:
        text = (SOURCES / f"{source}.svg").read_text(encoding="utf-8")
        return ElementTree.fromstring(text.replace(f'href="{PARTS_LINK}#', 'href="#'))
    except (OSError, UnicodeError, ElementTree.ParseError) as error:
        raise ArtError(f"pictures/{source}.svg: {error}") from None


def draw(picture):
    name = f"pictures/{picture.source}.svg"
    svg = load(picture.source)
    # The renderer reads from a pipe and so can't follow a link to another file.
    svg.extend(load("parts"))
    # It also skips a dangling reference without a word, which would leave a hole in the picture.
    known = {f"#{element.get('id')}" for element in svg.iter()}
    for element in svg.iter():
        link = element.get("href")
        if link and link not in known:
            raise ArtError(f"{name}: there is no shape called {link}")

    width, height = picture.size
    if picture.colour:
        svg.set("color", picture.colour)
    if picture.style:
        svg.set("class", picture.style)
    if picture.view:
        svg.attrib.update(viewBox=picture.view, width=str(width), height=str(height))
    image = render(ElementTree.tostring(svg, encoding="unicode"), name)
    if image.size != picture.size:
        raise ArtError(f"{name}: is {image.width}×{image.height}, but must be {width}×{height}")
    return ImageOps.flip(image) if picture.flipped else image


def pack(images):
    """Returns each image's (x, y): the largest go first, each as near the top as it fits."""
    filled = [0] * (SHEET_WIDTH + GAP)  # How far down each column is taken.
    places = {}
    for name in sorted(images, key=lambda name: -images[name].width * images[name].height):
        width, height = (side + GAP for side in images[name].size)
        y, x = min((max(filled[x:x + width]), x) for x in range(len(filled) - width + 1))
        filled[x:x + width] = [y + height] * width
        places[name] = x, y
    return places


def build(images_dir):
    # Everything is drawn before anything is written, so a bad drawing leaves the old files whole.
    images = {name: draw(picture) for name, picture in SHEET.items()}
    files = {name: draw(picture) for name, picture in LOOSE.items()}

    places = pack(images)
    bottom = max(y + images[name].height for name, (_, y) in places.items())
    sheet = files["sheet1024"] = Image.new("RGBA", (SHEET_WIDTH, bottom))
    atlas = ElementTree.Element("TextureAtlas", imagePath="sheet1024.png")
    for name, image in sorted(images.items()):
        x, y = places[name]
        sheet.paste(image, (x, y))
        ElementTree.SubElement(
            atlas, "SubTexture", nameID=f"{name}.png",
            x=str(x), y=str(y), width=str(image.width), height=str(image.height),
        )
    ElementTree.indent(atlas)

    images_dir.mkdir(parents=True, exist_ok=True)
    for name, image in files.items():
        image.save(images_dir / f"{name}.png", optimize=True)
    (images_dir / "sheet1024.xml").write_bytes(
        ElementTree.tostring(atlas, encoding="UTF-8", xml_declaration=True) + b"\n"
    )
