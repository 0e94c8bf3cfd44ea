#!/usr/bin/env python3
"""Writes random scenario files that walk the questionnaires roughly as a user would:
answers (sometimes contradictory), page changes forward and back, cancels with both
replies, window closes, the evaluation page with its buttons, printing and the summary.
Used to compare two builds of the scenario runner on many sessions:

    scripts/zufallsszenarien.py DIR COUNT [SEED]
"""
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
katalog = open(os.path.join(HERE, "..", "src", "model", "Katalog.cpp"), encoding="utf-8").read()
optionen = {int(q): re.findall(r'\{"(opt\w+)"', body)
            for q, body in re.findall(r"OptionenFrage(\d+)\[\] = \{(.*?)\};", katalog, re.S)}
seiten = [(int(n), int(a), int(b)) for n, a, b in
          re.findall(r'\{(\d), "Fragebogen \d", "\w+", "[^"]*", (\d+), (\d+)\}', katalog)]
bereich = {n: (a, b) for n, a, b in seiten}
AUSWERTUNG = ["cmdMaßnahmen", "cmdBeschreibung", "cmdAntwortenübersicht", "cmdDruckenAuswertung",
              "cmdBeendenAuswertung"]


def sitzung(r):
    s = ["click frmStart cmdStart"]
    seite = 1
    for _ in range(r.randint(20, 160)):
        x = r.random()
        if seite == "ausw":
            if x < 0.1:
                s.append("reply " + r.choice(["yes", "no"]))
            if r.random() < 0.15:
                s.append("click frmAntwortenübersicht cmdAntwortenübersicht")
            elif r.random() < 0.05:
                s.append("close frmAntwortenübersicht")
            else:
                knopf = r.choice(AUSWERTUNG)
                if knopf == "cmdDruckenAuswertung" and r.random() < 0.5:
                    s.append("reply no")
                s.append("click frmAuswertung " + knopf)
            if r.random() < 0.03:
                s.append("dump")
            continue
        a, b = bereich[seite]
        name = "frmFragebogen%d" % seite
        if x < 0.5:
            q = r.randint(a, b) if r.random() < 0.9 else r.randint(1, 39)
            s.append("click %s %s" % (name, r.choice(optionen[q])))
        elif x < 0.86:
            # most page changes come after the whole page was answered
            if r.random() < 0.9:
                for q in range(a, b + 1):
                    s.append("click %s %s" % (name, r.choice(optionen[q])))
            if seite == 8:
                s.append("click frmFragebogen8 cmdAuswertungForm8")
                if r.random() < 0.7:
                    s.append("click frmAntwortenübersicht cmdAntwortenübersicht")
                    seite = "ausw"
            else:
                s.append("click %s cmdWeiterForm%d" % (name, seite))
                seite += 1
        elif x < 0.92:
            if seite > 1:
                s.append("click %s cmdZurückForm%d" % (name, seite))
                seite -= 1
        elif x < 0.95:
            s.append("reply " + r.choice(["yes", "no"]))
            s.append("click %s cmdAbbruchForm%d" % (name, seite))
        elif x < 0.97:
            s.append("reply " + r.choice(["yes", "no"]))
            s.append("close " + name)
        elif x < 0.985:
            s.append("dump")
        else:
            # a step aimed at a page that may not be in front
            s.append("click frmFragebogen%d cmdWeiterForm%d" % ((seite % 7) + 1, (seite % 7) + 1))
    return "\n".join(s) + "\n"


def main():
    ziel, anzahl = sys.argv[1], int(sys.argv[2])
    r = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    os.makedirs(ziel, exist_ok=True)
    for i in range(anzahl):
        with open(os.path.join(ziel, "z%05d.scn" % i), "w", encoding="utf-8") as f:
            f.write(sitzung(r))


if __name__ == "__main__":
    main()
