#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes random scenario files that use the program roughly as a user would: answers
(sometimes contradictory), page changes forward and back, cancels with both replies,
window closes, the evaluation page with its buttons, printing and the summary.

    scripts/zufallsszenarien.py DIR COUNT [SEED] [RUNNER]

With RUNNER (a quellwart-scenario binary) the sessions are grown step by step: after each
round the runner's model back end tells which page is in front, and the next steps are
chosen for that page, so most sessions reach the evaluation page. Without it the steps
follow the questionnaires blindly. Used to compare two builds of the runner.
"""
import json
import os
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
katalog = open(os.path.join(HERE, "..", "src", "model", "Katalog.cpp"), encoding="utf-8").read()
optionen = {int(q): re.findall(r'\{"(opt\w+)"', body)
            for q, body in re.findall(r"OptionenFrage(\d+)\[\] = \{(.*?)\};", katalog, re.S)}
bereich = {int(n): (int(a), int(b)) for n, a, b in
           re.findall(r'\{(\d), "Fragebogen \d", "\w+", "[^"]*", (\d+), (\d+)\}', katalog)}
# steps after which another page may be in front
SEITENWECHSEL = r"cmd(Start|Ende|Weiter|Zurück|Auswertung|Abbruch|Beenden|Antwortenübersicht)|^close "
AUSWERTUNG = ["cmdMaßnahmen", "cmdBeschreibung", "cmdAntwortenübersicht", "cmdDruckenAuswertung",
              "cmdBeendenAuswertung"]


def antworte_seite(r, seite):
    a, b = bereich[seite]
    fragen = list(range(a, b + 1))
    if r.random() < 0.3:
        r.shuffle(fragen)
    # Half the time the first option, which rules refuse less often, so that more
    # sessions get through to the evaluation page.
    return ["click frmFragebogen%d %s" % (seite, optionen[q][0] if r.random() < 0.5 else r.choice(optionen[q]))
            for q in fragen]


def schritte_fuer(r, front):
    """The next few steps for the page in front (None: the program has ended)."""
    if front is None:
        return []
    if front == "frmStart":
        return ["click frmStart cmdStart"] if r.random() < 0.97 else ["click frmStart cmdEnde"]
    if front == "frmAntwortenübersicht":
        if r.random() < 0.1:
            return ["close frmAntwortenübersicht"]
        return ["click frmAntwortenübersicht cmdAntwortenübersicht"]
    if front == "frmAuswertung":
        x = r.random()
        if x < 0.08:
            return ["reply " + r.choice(["yes", "no"]), "click frmAuswertung cmdBeendenAuswertung"]
        if x < 0.12:
            return ["reply " + r.choice(["yes", "no"]), "close frmAuswertung"]
        if x < 0.3:
            return ["reply " + r.choice(["yes", "no"]), "click frmAuswertung cmdDruckenAuswertung"]
        if x < 0.33:
            return ["dump"]
        return ["click frmAuswertung " + r.choice(AUSWERTUNG)]
    m = re.match(r"frmFragebogen(\d)$", front)
    if not m:
        return ["dump"]
    seite = int(m.group(1))
    name = front
    x = r.random()
    if x < 0.55:
        s = antworte_seite(r, seite) if r.random() < 0.9 else []
        s.append("click frmFragebogen8 cmdAuswertungForm8" if seite == 8 else
                 "click %s cmdWeiterForm%d" % (name, seite))
        return s
    if x < 0.8:
        a, b = bereich[seite]
        q = r.randint(a, b) if r.random() < 0.9 else r.randint(1, 39)
        return ["click %s %s" % (name, r.choice(optionen[q]))]
    if x < 0.88:
        return ["click %s cmdZurückForm%d" % (name, seite)] if seite > 1 else ["dump"]
    if x < 0.92:
        return ["reply " + r.choice(["yes", "no", "no"]), "click %s cmdAbbruchForm%d" % (name, seite)]
    if x < 0.95:
        return ["reply " + r.choice(["yes", "no", "no"]), "close " + name]
    if x < 0.97:
        return ["dump"]
    # a step aimed at a page that is not in front
    k = (seite % 7) + 1
    return ["click frmFragebogen%d cmdWeiterForm%d" % (k, k)]


def blind(r):
    s = ["click frmStart cmdStart"]
    seite = 1
    for _ in range(r.randint(20, 160)):
        s += schritte_fuer(r, "frmFragebogen%d" % seite)
        if s[-1].endswith("cmdWeiterForm%d" % seite):
            seite += 1
        elif "cmdZurückForm" in s[-1]:
            seite -= 1
        elif s[-1].endswith("cmdAuswertungForm8"):
            s += ["click frmAntwortenübersicht cmdAntwortenübersicht"]
            s += ["click frmAuswertung " + r.choice(AUSWERTUNG) for _ in range(r.randint(1, 8))]
            break
    return s


def fronten(runner, sitzungen):
    """The page in front after each session's steps (None once the program has ended)."""
    with tempfile.TemporaryDirectory() as d:
        namen = []
        for i, s in enumerate(sitzungen):
            namen.append(os.path.join(d, "%05d.scn" % i))
            with open(namen[-1], "w", encoding="utf-8") as f:
                f.write("\n".join(s) + "\n")
        aus = subprocess.run([runner, "--backend=model"] + namen, capture_output=True, text=True).stdout
    # With one file the runner prints no "scenario" line.
    teile = aus.split('{"event":"scenario"')[1:] if len(sitzungen) > 1 else [aus]
    ergebnis = []
    for teil in teile:
        if '{"event":"end"}' in teil:
            ergebnis.append(None)
        else:
            m = re.search(r'"front":("[^"]*"|null)', teil[teil.rindex('{"event":"state"'):])
            ergebnis.append(json.loads(m.group(1)) if m else None)
    return ergebnis


def main():
    ziel, anzahl = sys.argv[1], int(sys.argv[2])
    r = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    runner = sys.argv[4] if len(sys.argv) > 4 else None
    if runner:
        sitzungen = [["click frmStart cmdStart"] for _ in range(anzahl)]
        laengen = [r.randint(30, 260) for _ in range(anzahl)]
        offen = list(range(anzahl))
        while offen:
            for i, front in zip(offen, fronten(runner, [sitzungen[i] for i in offen])):
                # steps for this page until one may change the page in front
                for _ in range(12):
                    neu = schritte_fuer(r, front) or ["#"]
                    sitzungen[i] += neu
                    if front is None or any(re.search(SEITENWECHSEL, s) for s in neu):
                        break
            offen = [i for i in offen if len(sitzungen[i]) < laengen[i] and sitzungen[i][-1] != "#"]
    else:
        sitzungen = [blind(r) for _ in range(anzahl)]
    os.makedirs(ziel, exist_ok=True)
    for i, s in enumerate(sitzungen):
        with open(os.path.join(ziel, "z%05d.scn" % i), "w", encoding="utf-8") as f:
            f.write("\n".join(x for x in s if x != "#") + "\n")


if __name__ == "__main__":
    main()
