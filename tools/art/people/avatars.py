"""The cast of avatars, and how a portrait is put together."""

from dataclasses import dataclass

from people import faces, hair, mascots, wardrobe as w
from people.output import write_all, write_avatar
from people.paint import (BLACK, GOLD, WHITE, darker, document, flat, glowing, graded, inside, lighter, oval, place,
                          soft, star)

FAIR, LIGHT, OLIVE, TAN, BROWN, DEEP = "#fbd9c2", "#f5c9a2", "#e5b083", "#d09566", "#a86c44", "#7d4c32"
JET, COCOA, CHESTNUT, GINGER, BLOND, SILVER = "#262130", "#43291f", "#74401f", "#cc5a22", "#e8bb5c", "#cfd0d9"
RED, ORANGE, YELLOW, LIME, GREEN, TEAL = "#d8363f", "#f07f2a", "#f3bb30", "#86c03a", "#25995c", "#17a5a8"
SKY, BLUE, NAVY, VIOLET, PLUM, PINK = "#45a8ec", "#2f66d6", "#263a72", "#7d4fd6", "#8e2c7c", "#f0679e"
WOOD, STRAW, SLATE = "#8a5028", "#e8c680", "#566078"


@dataclass
class Person:
    ground: str
    skin: str
    hair: tuple
    outfit: tuple
    mood: str
    """Eyes, brows and mouth, such as "wink sly grin"."""
    head: str = "oval"
    hat: tuple = ()
    glasses: tuple = ()
    beard: str = ""
    earrings: str = ""
    lipstick: str = ""
    hijab: str = ""
    iris: str = "#6b3c1e"
    marks: object = None


def woman(*details, head="heart", lipstick="#d9485c", **extras):
    return Person(*details, head=head, lipstick=lipstick, **extras)


def veiled(ground, skin, colour, mood, **extras):
    return woman(ground, skin, ("bald", COCOA), (w.tee, darker(colour, 0.35)), mood, hijab=colour, **extras)


man = Person

CAST = [
    man(BLUE, OLIVE, ("quiff", JET), (w.suit, NAVY), "open sly smirk", "square"),
    woman(PINK, LIGHT, ("wavy", COCOA), (w.gown, RED), "open calm grin", earrings="hoops"),
    man(GREEN, TAN, ("crop", JET), (w.batik, WOOD), "open kind grin", hat=(w.peci, BLACK), beard="moustache"),
    veiled(YELLOW, OLIVE, TEAL, "wide kind smile"),
    man(VIOLET, DEEP, ("crop", JET), (w.chain, RED), "open calm grin", "square", glasses=("shades", GOLD), beard="goatee"),
    woman(TEAL, FAIR, ("bob", JET), (w.turtleneck, YELLOW), "narrow calm smile", lipstick="#d0203c"),
    man(ORANGE, LIGHT, ("spiky", JET), (w.hoodie, BLUE), "wide stern laugh", "heart"),
    woman(PLUM, TAN, ("sanggul", JET), (w.kebaya, GREEN), "open calm smile", hat=(w.flower, WHITE), earrings="drops"),
    (TEAL, mascots.tiger),
    man(RED, FAIR, ("part", COCOA), (w.suit, BLACK), "narrow stern smirk", "square", hat=(w.fedora, "#4a4658"), beard="stubble", iris=SKY),
    woman(ORANGE, DEEP, ("afro", JET), (w.tee, TEAL), "wide calm grin", earrings="hoops", lipstick="#b8304c"),
    man(SKY, OLIVE, ("sides", SILVER), (w.shirt, GREEN), "smiling kind grin", "round", glasses=("round", BLACK), beard="moustache", marks=faces.wrinkles),
    veiled(VIOLET, LIGHT, "#f59ab4", "wink calm grin", head="round"),
    man(LIME, BROWN, ("crop", JET), (w.tee, YELLOW), "open calm laugh", "round", hat=(w.cap, RED)),
    woman(NAVY, FAIR, ("waves", BLOND), (w.gown, SKY), "wide kind smile", hat=(w.tiara, GOLD), iris=SKY, lipstick="#ea5f84"),
    man(YELLOW, TAN, ("crop", JET), (w.koko, NAVY), "narrow calm smile", hat=(w.blangkon, "#6a381c"), beard="handlebar"),
    woman(GREEN, FAIR, ("braids", GINGER), (w.stripes, BLUE), "open kind grin", head="round", iris=GREEN, marks=faces.freckles, lipstick="#e2736c"),
    (LIME, mascots.panda),
    man(PLUM, LIGHT, ("curtains", SILVER), (w.turtleneck, BLACK), "narrow calm smirk", "heart", iris=SLATE),
    woman(SKY, OLIVE, ("ponytail", CHESTNUT), (w.hoodie, PINK), "wink sly laugh", earrings="pearls"),
    man(TEAL, FAIR, ("part", GINGER), (w.shirt, RED), "open calm smile", "square", hat=(w.beanie, NAVY), beard="full", iris=GREEN),
    veiled(PINK, TAN, NAVY, "open calm grin", glasses=("round", GOLD)),
    man(NAVY, BROWN, ("bald", JET), (w.tuxedo, WHITE), "open sly grin", "square", beard="full"),
    woman(YELLOW, LIGHT, ("buns", PINK), (w.jacket, VIOLET), "wide calm laugh", head="round", iris=VIOLET),
    man(ORANGE, TAN, ("part", CHESTNUT), (w.jacket, "#3f6ca8"), "narrow sly smirk", "square", hat=(w.cowboy, WOOD), beard="stubble"),
    woman(RED, OLIVE, ("sleek", JET), (w.jacket, BLACK), "open sly smirk", glasses=("shades", BLACK), lipstick="#c81838"),
    (VIOLET, mascots.cat),
    man(BLUE, FAIR, ("curtains", WHITE), (w.robe, RED), "open kind smile", "round", hat=(w.crown, GOLD), beard="long", iris=SKY, marks=faces.wrinkles),
    woman(LIME, BROWN, ("long", JET), (w.floral, ORANGE), "open kind grin", hat=(w.flower, "#ff5470")),
    man(PINK, OLIVE, ("curly", COCOA), (w.stripes, RED), "wide kind grin", "round", glasses=("square", BLUE)),
    veiled(TEAL, BROWN, YELLOW, "smiling kind laugh", head="round", lipstick="#b83a48"),
    man(SLATE, LIGHT, ("mohawk", "#f0386a"), (w.chain, BLACK), "open stern grin", iris=GREEN),
    woman(BLUE, LIGHT, ("bun", SILVER), (w.gown, PLUM), "smiling kind smile", head="round", glasses=("cat", RED), earrings="pearls", marks=faces.wrinkles),
    man(RED, TAN, ("crop", JET), (w.koko, WHITE), "open calm grin", "heart", hat=(w.udeng, WHITE)),
    woman(ORANGE, FAIR, ("sidebob", "#3aa6d9"), (w.tee, BLACK), "open calm smirk", hat=(w.headphones, PINK), iris=TEAL),
    (SKY, mascots.fox),
    man(SKY, LIGHT, ("crop", SILVER), (w.suit, NAVY), "narrow kind smile", "square", hat=(w.captain, NAVY), beard="full", iris=BLUE, marks=faces.wrinkles),
    woman(VIOLET, BROWN, ("bun", JET), (w.kebaya, ORANGE), "wide calm smile", earrings="drops", lipstick="#a82444"),
    man(GREEN, DEEP, ("afro", COCOA), (w.floral, VIOLET), "open calm laugh", glasses=("aviator", GOLD), beard="moustache"),
    veiled(SKY, FAIR, "#a8243c", "narrow calm smile", iris=GREEN, lipstick="#c8304c"),
    man(YELLOW, FAIR, ("part", BLOND), (w.shirt, SKY), "wink calm grin", iris=BLUE),
    woman(TEAL, TAN, ("waves", CHESTNUT), (w.gown, WHITE), "open calm grin", hat=(w.sun_hat, STRAW), glasses=("aviator", GOLD)),
    man(TEAL, TAN, ("crop", JET), (w.stripes, BLACK), "open stern grin", "square", hat=(w.bandana, RED), glasses=("patch", BLACK), beard="goatee", earrings="hoops"),
    woman(PINK, FAIR, ("fringe", JET), (w.shirt, WHITE), "wide kind smile", head="round", hat=(w.bow, RED), lipstick="#ea6f84"),
    (RED, mascots.lion),
    man(VIOLET, BROWN, ("crop", JET), (w.suit, SLATE), "open calm smile", hat=(w.turban, ORANGE), beard="full"),
    woman(YELLOW, OLIVE, ("pixie", PLUM), (w.turtleneck, BLACK), "open sly smirk", earrings="drops", lipstick="#9c2050"),
    man(ORANGE, FAIR, ("crop", COCOA), (w.koko, WHITE), "smiling kind laugh", "round", hat=(w.chef, WHITE), beard="handlebar"),
    veiled(GREEN, TAN, WHITE, "wide calm grin", head="round"),
    man(NAVY, OLIVE, ("spiky", "#38c8b0"), (w.hoodie, BLACK), "open sly grin", "heart", hat=(w.headphones, LIME)),
    woman(SLATE, FAIR, ("wavy", "#b8321e"), (w.gown, GREEN), "narrow sly smile", iris=GREEN, lipstick="#c81838"),
    man(LIME, BROWN, ("crop", SILVER), (w.tee, NAVY), "smiling kind grin", hat=(w.caping, STRAW), beard="goatee", marks=faces.wrinkles),
    woman(BLUE, DEEP, ("buns", JET), (w.hoodie, YELLOW), "wink calm grin", head="round", earrings="pearls", lipstick="#c0405c"),
    (NAVY, mascots.owl),
    man(PLUM, FAIR, ("part", SILVER), (w.tuxedo, BLACK), "open sly smile", hat=(w.top_hat, BLACK), glasses=("monocle", GOLD), beard="handlebar", iris=SLATE),
    woman(GREEN, LIGHT, ("sidebob", CHESTNUT), (w.stripes, BLACK), "open calm smile", hat=(w.beret, RED), lipstick="#d0203c"),
    man(RED, OLIVE, ("topknot", JET), (w.jacket, GREEN), "narrow stern smirk", "square", beard="goatee"),
    veiled(ORANGE, OLIVE, VIOLET, "open sly smirk", glasses=("shades", WHITE)),
    man(BLUE, TAN, ("curly", JET), (w.tee, RED), "wide stern grin", hat=(w.headband, RED)),
    woman(SKY, LIGHT, ("long", "#c9a0ee"), (w.gown, PINK), "smiling kind grin", hat=(w.garland, PINK), lipstick="#ea5f84"),
    man(YELLOW, LIGHT, ("bald", COCOA), (w.chain, PLUM), "narrow stern smirk", "round", glasses=("shades", BLACK), beard="stubble"),
    woman(RED, TAN, ("sanggul", SILVER), (w.kebaya, NAVY), "open kind grin", head="round", earrings="pearls", marks=faces.wrinkles),
    (PINK, mascots.rabbit),
    man(TEAL, OLIVE, ("crop", SILVER), (w.koko, GREEN), "narrow kind smile", hat=(w.peci, WHITE), beard="long", glasses=("square", GOLD), marks=faces.wrinkles),
    woman(VIOLET, OLIVE, ("ponytail", BLOND), (w.jacket, TEAL), "open stern grin", hat=(w.cap, BLACK), earrings="hoops"),
    man(PINK, DEEP, ("curly", JET), (w.tuxedo, TEAL), "open kind grin", glasses=("round", GOLD)),
    veiled(NAVY, LIGHT, "#7fd0b0", "open kind laugh", glasses=("cat", PLUM)),
    man(ORANGE, BROWN, ("long", JET), (w.jacket, BLACK), "open calm smirk", "square", beard="moustache", hat=(w.headband, BLUE)),
    woman(PLUM, BROWN, ("waves", JET), (w.robe, BLUE), "narrow calm smile", hat=(w.crown, GOLD), lipstick="#a01c3c"),
    man(SKY, TAN, ("quiff", CHESTNUT), (w.floral, RED), "open calm laugh", glasses=("aviator", GOLD)),
    woman(LIME, LIGHT, ("bun", COCOA), (w.suit, NAVY), "open calm smile", glasses=("square", BLACK), earrings="pearls"),
    (YELLOW, mascots.frog),
    man(GREEN, LIGHT, ("part", JET), (w.batik, NAVY), "narrow calm grin", "round", glasses=("square", BLACK)),
    woman(ORANGE, TAN, ("braids", JET), (w.shirt, TEAL), "wink sly grin", hat=(w.cowboy, WHITE)),
    man(VIOLET, FAIR, ("spiky", BLOND), (w.jacket, ORANGE), "wide calm grin", "heart", iris=TEAL, marks=faces.freckles),
    woman(BLUE, FAIR, ("fringe", GINGER), (w.turtleneck, WHITE), "wide kind laugh", hat=(w.beanie, YELLOW), iris=GREEN),
    man(SLATE, BROWN, ("quiff", SILVER), (w.suit, PLUM), "narrow sly smile", "square", beard="full"),
    (PLUM, mascots.robot),
]


def _figure(person):
    style, colour = hair.STYLES[person.hair[0]], person.hair[1]
    eyes, brows, mouth = person.mood.split()
    skin, feminine = person.skin, bool(person.lipstick)
    under_mouth, over_mouth = faces.beard(person.beard, colour, skin) if person.beard else ("", "")
    natural_brows = darker(colour, 0.2 if colour in (SILVER, WHITE) else 0.45)
    face = (faces.head(faces.HEADS[person.head], skin, style.front, 0.32 if feminine else 0.14)
            + (person.marks(skin) if person.marks else "") + faces.eyes(eyes, person.iris, skin, feminine)
            + faces.brows(brows, natural_brows, feminine) + under_mouth + faces.nose(skin, 4.5 if feminine else 6.5)
            + faces.mouth(mouth, skin, person.lipstick) + over_mouth)
    garment, cloth = person.outfit
    if person.hijab:
        figure = garment(cloth) + w.hijab(person.hijab) + flat(w.HIJAB_OPENING, skin) + inside(w.HIJAB_OPENING, face) + w.hijab_edge(person.hijab)
    else:
        locks = hair.in_front(style, colour)
        if person.hat and person.hat[0] in w.COVERS_CROWN:
            locks = inside("M-100,58 H100 V200 H-100 Z", locks)
        figure = (hair.behind(style, colour) + w.neck(skin, feminine) + garment(cloth)
                  + ("" if style.covers_ears else faces.ears(skin)) + face + locks)
    return (figure + (faces.earrings(person.earrings) if person.earrings else "")
            + (faces.glasses(*person.glasses) if person.glasses else "") + (person.hat[0](person.hat[1]) if person.hat else ""))


def _ground(colour, variant):
    pattern = [
        "".join(place(flat("M0,0 L-20,-160 H20 Z", "#ffffff", 0.09), 0, 100, turn) for turn in range(0, 360, 30)),
        "".join(flat(oval(x, y, r), "#ffffff", 0.13) for x, y, r in ((-72, 44, 20), (74, 70, 14), (-80, 120, 11), (60, 20, 22), (82, 136, 19))),
        "".join(flat(oval(0, 100, r), "#ffffff", 0.08) for r in (70, 88, 108)),
        "".join(flat(star(x, y, r, r / 3.4, 4), "#ffffff", 0.4) for x, y, r in ((-70, 52, 11), (72, 60, 7), (-78, 124, 6), (78, 128, 10), (-50, 24, 5))),
    ][variant % 4]
    return glowing("M-100,0 H100 V200 H-100 Z", lighter(colour, 0.42), lighter(colour, 0.08), darker(colour, 0.25)) + pattern


def _portrait_picture(colour, figure, variant):
    shadow = soft(flat(oval(5, 104, 52, 62), darker(colour, 0.7), 0.3), 8)
    # A slight tilt, differing from neighbour to neighbour, keeps a row of portraits from looking stamped out.
    tilt = (-3, 0, 3)[variant % 3]
    return document("-100 0 200 200", _ground(colour, variant) + shadow + place(place(figure, 0, -100), 0, 102, tilt, 1.04))


def _symbol_picture(colour, symbol):
    return document("-100 0 200 200", graded("M-100,0 H100 V200 H-100 Z", colour, darker(colour, 0.35)) + symbol)


def pictures():
    """Every picture as (path below assets/, SVG). Avatar 00 marks an empty place, so it is nobody."""
    yield "avatar/00.png", _symbol_picture("#343c60", mascots.silhouette("#69739a"))
    yield "art/avatar/default.png", _symbol_picture("#3c4f94", mascots.silhouette("#b9c6ee"))
    yield "art/avatar/playgames.png", _symbol_picture("#1c9a80", mascots.game_pad())
    for number, entry in enumerate(CAST, 1):
        colour, figure = (entry.ground, _figure(entry)) if isinstance(entry, Person) else (entry[0], entry[1]())
        yield f"avatar/{number:02}.png", _portrait_picture(colour, figure, number)


def main():
    write_all(write_avatar, pictures())
