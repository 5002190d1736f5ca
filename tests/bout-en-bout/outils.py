#!/usr/bin/env python3
"""What the end-to-end scenarios read: the skin's board geometry, game records, INI values and
screenshots (xwd files of the whole screen). One subcommand a call; see each function."""

import hashlib
import struct
import sys
import zlib


def lire_ini(chemin):
    """{section: {key: value}} of an INI file in Windows-1252, keys as written."""
    sections, courante = {}, None
    with open(chemin, encoding="cp1252", newline="") as f:
        for ligne in f.read().splitlines():
            ligne = ligne.strip()
            if ligne.startswith("[") and ligne.endswith("]"):
                courante = sections.setdefault(ligne[1:-1], {})
            elif courante is not None and "=" in ligne and not ligne.startswith(";"):
                cle, valeur = ligne.split("=", 1)
                courante[cle] = valeur
    return sections


def geometrie(peau):
    """x0 y0 largeurCase hauteurCase ecartX ecartY of the skin's board."""
    print(" ".join(lire_ini(peau)["General"]["infPlateau"].split(",")[:6]))


def rectangle(peau, section, cle):
    """x y width height of a rectangle of the skin (its first four numbers)."""
    print(" ".join(lire_ini(peau)[section][cle].split(",")[:4]))


def valeur(chemin, section, cle):
    """One value of an INI file; status 1 when it is not there."""
    v = lire_ini(chemin).get(section, {}).get(cle)
    if v is None:
        sys.exit(1)
    print(v)


def historique(recap):
    """One line a turn of a game record: player, kind (0 move, 1 pass, 2 exchange, 3 wrong
    move), points, tiles laid, the rack at the turn's start ('?' a blank), the move's text."""
    r = lire_ini(recap)
    for n in range(1, int(r["Partie"]["Nb Enreg. Recap"]) + 1):
        champs = r["Recap"][str(n)].split("|")
        print(champs[0], champs[3], champs[1], champs[2], champs[16] or "-", champs[5].strip())


def reglette(recap, joueur):
    """The letters of a player's rack (from 1) in a game record."""
    r = lire_ini(recap)
    scores = next(s for nom, s in r.items() if nom.startswith("Scores finaux"))
    print(scores["Lettres Joueur " + joueur])


def _plateau(recap):
    r = lire_ini(recap)
    return [r["Plateau"][str(l)] for l in range(1, 16)]


def position(recap, joueur):
    """The board and a player's rack of a game record, as a position of the search tool."""
    print("board")
    print("\n".join(_plateau(recap)))
    r = lire_ini(recap)
    scores = next(s for nom, s in r.items() if nom.startswith("Scores finaux"))
    print("rack", scores["Lettres Joueur " + joueur])


def _case(texte):
    """(row, column, across) of a move's place: "H8" across from row H, "8H" down."""
    if texte[0].isalpha():
        return ord(texte[0]) - ord("A") + 1, int(texte[1:]), True
    return ord(texte[-1]) - ord("A") + 1, int(texte[:-1]), False


def case(texte):
    """row column H|V of a move's place."""
    ligne, colonne, travers = _case(texte)
    print(ligne, colonne, "H" if travers else "V")


def mot_faux(recap, place, mot):
    """The word typed at the same place with the letters it lays in another order, so that the
    move fits the board but makes another word; status 1 when its letters allow no other."""
    plateau = _plateau(recap)
    ligne, colonne, travers = _case(place)
    libres = []
    for k in range(len(mot)):
        l, c = (ligne, colonne + k) if travers else (ligne + k, colonne)
        if plateau[l - 1][c - 1] == ".":
            libres.append(k)
    nouvelles = [mot[k] for k in libres]
    autres = nouvelles[::-1] if nouvelles[::-1] != nouvelles else nouvelles[1:] + nouvelles[:1]
    if autres == nouvelles:
        sys.exit(1)
    faux = list(mot)
    for k, lettre in zip(libres, autres):
        faux[k] = lettre
    print("".join(faux))


def poser(fichier_position, place, mot):
    """Lays the word (lowercase for a blank) at its place on the board of a position file."""
    lignes = open(fichier_position).read().splitlines()
    ligne, colonne, travers = _case(place)
    for k, lettre in enumerate(mot):
        l, c = (ligne, colonne + k) if travers else (ligne + k, colonne)
        lignes[l] = lignes[l][:c - 1] + lettre + lignes[l][c:]
    open(fichier_position, "w").write("\n".join(lignes) + "\n")


def restantes(fichier_position, place, mot):
    """The letters of the position's rack that the word at its place leaves (a blank for each
    lowercase letter laid)."""
    lignes = open(fichier_position).read().splitlines()
    reste = list(lignes[-1].split()[1])
    ligne, colonne, travers = _case(place)
    for k, lettre in enumerate(mot):
        l, c = (ligne, colonne + k) if travers else (ligne + k, colonne)
        if lignes[l][c - 1] == ".":
            reste.remove("?" if lettre.islower() else lettre)
    print("".join(reste))


def nouvelle_reglette(recap, n):
    """The rack that turn n (from 1) of a game record left its player."""
    print(lire_ini(recap)["Recap"][n].split("|")[18])


def ligne_libre_au_bord(recap):
    """A row whose last two squares are empty."""
    plateau = _plateau(recap)
    print(next(l + 1 for l, texte in enumerate(plateau) if texte[-2:] == ".."))


def _lignes_records(chemin):
    with open(chemin, encoding="cp1252", newline="") as f:
        return f.read().split("\r\n")


def record_coup(chemin, joueur, score, coup):
    """Status 0 when the best-score file has the move's row: player, score, date, move."""
    l = _lignes_records(chemin)
    sys.exit(0 if any(l[i:i + 2] == [joueur, score] and l[i + 3] == coup
                      for i in range(len(l) - 3)) else 1)


def record_score(chemin, nom, score):
    """Status 0 when the best-score file has the score's row: name, score, date."""
    l = _lignes_records(chemin)
    sys.exit(0 if any(l[i:i + 2] == [nom, score] for i in range(len(l) - 1)) else 1)


def nom(recap, joueur):
    """A player's name (from 1) in a game record."""
    r = lire_ini(recap)
    scores = next(s for nom, s in r.items() if nom.startswith("Scores finaux"))
    print(scores["Nom Joueur " + joueur])


def score(recap, joueur):
    """A player's final score (from 1) in a game record."""
    r = lire_ini(recap)
    scores = next(s for nom, s in r.items() if nom.startswith("Scores finaux"))
    print(scores["Joueur " + joueur].split(",")[1])


def _xwd(chemin):
    """(width, height, rows of RGB bytes) of a 24- or 32-bit ZPixmap xwd file."""
    d = open(chemin, "rb").read()
    h = struct.unpack(">25I", d[:100])
    taille_entete, largeur, hauteur, par_ligne, ncouleurs = h[0], h[4], h[5], h[12], h[19]
    octets = h[11] // 8
    debut = taille_entete + 12 * ncouleurs
    lignes = []
    for y in range(hauteur):
        brut = d[debut + y * par_ligne: debut + y * par_ligne + largeur * octets]
        ligne = bytearray(largeur * 3)  # little-endian BGR(X) to RGB
        ligne[0::3] = brut[2::octets]
        ligne[1::3] = brut[1::octets]
        ligne[2::3] = brut[0::octets]
        lignes.append(bytes(ligne))
    return largeur, hauteur, lignes


def png(xwd, sortie):
    """The screenshot as a PNG file, to keep beside a failed scenario."""
    largeur, hauteur, lignes = _xwd(xwd)
    brut = b"".join(b"\0" + l for l in lignes)

    def morceau(type_, donnees):
        return (struct.pack(">I", len(donnees)) + type_ + donnees +
                struct.pack(">I", zlib.crc32(type_ + donnees) & 0xFFFFFFFF))

    with open(sortie, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(morceau(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)))
        f.write(morceau(b"IDAT", zlib.compress(brut, 6)))
        f.write(morceau(b"IEND", b""))


def pixel(xwd, x, y):
    """The colour of a pixel of the screenshot, as RRGGBB."""
    _, _, lignes = _xwd(xwd)
    print(lignes[int(y)][3 * int(x): 3 * int(x) + 3].hex())


def zone(xwd, x, y, largeur, hauteur):
    """A digest of the pixels of a rectangle of the screenshot, to compare two shots."""
    d = open(xwd, "rb").read()
    h = struct.unpack(">25I", d[:100])
    octets, par_ligne = h[11] // 8, h[12]
    debut = h[0] + 12 * h[19]
    x, y, largeur, hauteur = int(x), int(y), int(largeur), int(hauteur)
    empreinte = hashlib.sha1()
    for l in range(y, y + hauteur):
        a = debut + l * par_ligne + x * octets
        empreinte.update(d[a:a + largeur * octets])
    print(empreinte.hexdigest())


def differences(xwd1, xwd2, x, y, largeur, hauteur):
    """The smallest rectangle (x y width height) holding every pixel of the rectangle that
    differs between two shots of the same window; nothing when none does."""
    l1, h1, a = _xwd(xwd1)
    l2, h2, b = _xwd(xwd2)
    if (l1, h1) != (l2, h2):
        sys.exit("les deux captures n'ont pas la même taille")
    x, y, largeur, hauteur = int(x), int(y), int(largeur), int(hauteur)
    xs, ys = [], []
    for l in range(y, y + hauteur):
        ra, rb = a[l][3 * x: 3 * (x + largeur)], b[l][3 * x: 3 * (x + largeur)]
        if ra == rb:
            continue
        ys.append(l)
        colonnes = [k for k in range(largeur) if ra[3 * k: 3 * k + 3] != rb[3 * k: 3 * k + 3]]
        xs += [x + colonnes[0], x + colonnes[-1]]
    if ys:
        print(min(xs), ys[0], max(xs) - min(xs) + 1, ys[-1] - ys[0] + 1)


def cellule(xwd, x, y):
    """The grid cell under a point of a window's shot (xwd -id), through the cell's background
    around the point up to its grid lines: x y width height of the background, then a point of
    each header strip, from which the user resizes the rows (x) and the columns (y): two pixels
    inside the first pixel that the grid line left of the cell, followed to the left of the row
    below the cell and up the cell's left side, reaches that is not of the line's colour."""
    largeur, hauteur, lignes = _xwd(xwd)

    def couleur(a, b):
        if 0 <= a < largeur and 0 <= b < hauteur:
            return lignes[b][3 * a: 3 * a + 3]
        return None

    fond = couleur(int(x), int(y))
    vus, pile = {(int(x), int(y))}, [(int(x), int(y))]
    while pile:
        a, b = pile.pop()
        for voisin in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
            if voisin not in vus and couleur(*voisin) == fond:
                vus.add(voisin)
                pile.append(voisin)
    xs, ys = [a for a, _ in vus], [b for _, b in vus]
    cx, cy, cl, ch = min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
    trait = couleur(cx - 1, cy)
    a = cx - 1
    while couleur(a, cy + ch) == trait:
        a -= 1
    b = cy
    while couleur(cx - 1, b) == trait:
        b -= 1
    print(cx, cy, cl, ch, a - 2, b - 2)


if __name__ == "__main__":
    commandes = {f.__name__: f for f in
                 (geometrie, rectangle, valeur, historique, reglette, position, case, mot_faux,
                  ligne_libre_au_bord, poser, restantes, nouvelle_reglette, record_coup, record_score, nom, score, png, pixel, zone,
                  differences, cellule)}
    commandes[sys.argv[1]](*sys.argv[2:])
