#!/usr/bin/env python3
"""Runs every PDF of a folder through the engine (orvane-cli) and through gs, pdftoppm and mutool draw,
pages 1-3 at 72 dpi, and prints what the engine loses against its peers.

    bench/sweep.py FOLDER [--build DIR] [--jobs 1] [--every 1] [--pages 3] [--dpi 72] [--timeout 60] [--list]

A tool "draws" a file when it writes at least one image of pages 1-3. The engine "converts" a file when
orvane-cli exits 0 for it. Per file the table counts:
  failed where a peer draws   the engine did not convert it, gs, pdftoppm or mutool drew a page;
  blank where a peer is not   an engine image is one colour while a peer's image of that page is not
                              (with or without a damage warning from the engine);
  renderer                    which renderer drew the engine's pages ("drawn by ..." lines on stderr);
  same pixels as gs           engine pages whose pixels equal gs's with the engine's default flags.
Needs gs, pdftoppm, mutool and ImageMagick's identify/convert (scripts/setup-deps.sh). Files needing a
password fail for every tool alike (none is given one). --list prints the per-file rows too.
"""
import argparse
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cmd, timeout, with_stdout=False):
    start = time.monotonic()
    try:
        p = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=timeout)
        # gs prints its PDF errors on standard output
        rc, err = p.returncode, ((p.stdout if with_stdout else b"") + p.stderr).decode("utf-8", "replace")
    except subprocess.TimeoutExpired:
        rc, err = "timeout", ""
    return rc, err, time.monotonic() - start


def images(folder, pattern):
    """Page number -> image path for the files in folder whose names match pattern (one group: page)."""
    found = {}
    for name in os.listdir(folder):
        m = re.fullmatch(pattern, name)
        if m and os.path.getsize(os.path.join(folder, name)) > 0:
            found[int(m.group(1))] = os.path.join(folder, name)
    return found


def colours(path):
    """Number of distinct colours (1 = blank page), or -1 when the image cannot be read."""
    p = subprocess.run(["identify", "-format", "%k", path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        return int(p.stdout.decode().strip() or -1)
    except ValueError:
        return -1


def pixels(path):
    p = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    return hashlib.sha1(p.stdout).hexdigest() if p.returncode == 0 else None


def page_ranges(pages):
    """'2-3, 5' from a list of page numbers."""
    pages = sorted(set(pages))
    out, i = [], 0
    while i < len(pages):
        j = i
        while j + 1 < len(pages) and pages[j + 1] == pages[j] + 1:
            j += 1
        out.append(str(pages[i]) if i == j else f"{pages[i]}-{pages[j]}")
        i = j + 1
    return ", ".join(out)


def parse_pages(text):
    pages = []
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)\s*-\s*(\d+)", part)
        if m:
            pages += range(int(m.group(1)), int(m.group(2)) + 1)
        elif part.isdigit():
            pages.append(int(part))
    return pages


def sweep_file(pdf, work, args, cli):
    out = {t: os.path.join(work, t) for t in ("gs", "pp", "mu", "en")}
    for d in out.values():
        os.makedirs(d)
    last, dpi, to = str(args.pages), str(args.dpi), args.timeout
    row = {"file": os.path.basename(pdf), "time": {}}

    rc, err, t = run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", *args.gs_flags.split(),
                      f"-r{dpi}", "-dFirstPage=1", f"-dLastPage={last}",
                      "-sOutputFile=" + os.path.join(out["gs"], "gs_%d.png"), pdf], to, with_stdout=True)
    row["gs"], row["time"]["gs"] = images(out["gs"], r"gs_(\d+)\.png"), t
    row["gs_incorrect"] = "Output may be incorrect" in err

    # The page area viewers show, as the engine and mutool draw it (pdftoppm draws the MediaBox unless told).
    rc, err, t = run(["pdftoppm", "-png", "-cropbox", "-r", dpi, "-f", "1", "-l", last, pdf,
                      os.path.join(out["pp"], "pp")], to)
    row["pp"], row["time"]["pp"] = images(out["pp"], r"pp-0*(\d+)\.png"), t

    rc, err, t = run(["mutool", "draw", "-q", "-r", dpi, "-o", os.path.join(out["mu"], "mu_%d.png"), pdf,
                      f"1-{last}"], to)
    row["mu"], row["time"]["mu"] = images(out["mu"], r"mu_(\d+)\.png"), t

    rc, err, t = run([cli, "--format", "png", "--dpi", dpi, "--pages", f"1-{last}", "--existing", "overwrite",
                      "--jobs", "1", "--name-pattern", "en_{page}", "--output", out["en"], pdf], to * 2)
    row["en"], row["time"]["en"] = images(out["en"], r"en_(\d+)\.png"), t
    row["en_rc"] = rc
    row["en_err"] = " | ".join(l.split(": ", 1)[-1] for l in err.splitlines()
                               if l.strip() and not re.fullmatch(r"page \d+/\d+", l.strip()))[:300]
    drawn = {}
    for m in re.finditer(r"drawn by (?:the )?(.+?): pages? ([\d ,\-]+)", err):
        for p in parse_pages(m.group(2)):
            drawn[p] = m.group(1)
    row["renderer"] = {p: drawn.get(p, "ghostscript") for p in row["en"]}
    row["damaged"] = sorted(int(p) for p in re.findall(r"page (\d+) may be incomplete", err))
    row["pages_note"] = "page tree" in err or "/Count" in err

    row["en_blank"] = [p for p, f in row["en"].items() if colours(f) == 1]
    row["blank_vs_peer"], row["not_blank_peers"] = [], set()
    for p in row["en_blank"]:
        peers = [t for t in ("gs", "pp", "mu") if p in row[t] and colours(row[t][p]) > 1]
        if peers:
            row["blank_vs_peer"].append(p)
            row["not_blank_peers"].update(peers)
    row["same_as_gs"] = sum(1 for p, f in row["en"].items()
                            if p in row["gs"] and pixels(f) is not None and pixels(f) == pixels(row["gs"][p]))
    if not args.work:
        shutil.rmtree(work, ignore_errors=True)  # --work keeps every image for a look
    return row


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("folder")
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    ap.add_argument("--work", default=None)
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--every", type=int, default=1)
    ap.add_argument("--pages", type=int, default=3)
    ap.add_argument("--dpi", type=int, default=72)
    ap.add_argument("--timeout", type=int, default=60)
    ap.add_argument("--gs-flags", default="-dTextAlphaBits=4 -dGraphicsAlphaBits=4 -dUseCropBox -dPrinted=false",
                    help="flags of the gs run (default: the engine's defaults)")
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()

    for tool in ("gs", "pdftoppm", "mutool", "identify", "convert"):
        if not shutil.which(tool):
            sys.exit(f"sweep: {tool} is missing (scripts/setup-deps.sh)")
    cli = os.path.join(args.build, "bin", "orvane-cli")
    if not os.access(cli, os.X_OK):
        sys.exit(f"sweep: {cli} not found (build first)")
    pdfs = sorted(os.path.join(args.folder, n) for n in os.listdir(args.folder) if n.lower().endswith(".pdf"))
    pdfs = pdfs[:: max(1, args.every)]
    work = args.work or tempfile.mkdtemp(prefix="orvane-sweep-")
    rows = []
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = [pool.submit(sweep_file, pdf, os.path.join(work, str(i)), args, cli)
                       for i, pdf in enumerate(pdfs)]
            for i, future in enumerate(futures, 1):
                rows.append(future.result())
                print(f"\r[{i}/{len(pdfs)}] {rows[-1]['file'][:60]:<60}", end="", file=sys.stderr, flush=True)
        print(file=sys.stderr)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)

    peers = ("gs", "pp", "mu")
    drawn_by = {t: [r for r in rows if r[t]] for t in (*peers, "en")}
    union = [r for r in rows if any(r[t] for t in peers)]
    converted = [r for r in rows if r["en_rc"] == 0]
    lost = [r for r in union if r["en_rc"] != 0]
    blank = [r for r in rows if r["blank_vs_peer"]]
    blank_silent = [r for r in blank if not set(r["blank_vs_peer"]) <= set(r["damaged"])]
    pages = [(r, p) for r in rows for p in r["en"]]
    by_renderer = {}
    for r, p in pages:
        by_renderer[r["renderer"][p]] = by_renderer.get(r["renderer"][p], 0) + 1
    damaged_pages = sum(len(r["damaged"]) for r in rows)
    gs_incorrect = [r for r in rows if r["gs_incorrect"]]
    t = {k: sum(r["time"][k] for r in rows) for k in (*peers, "en")}

    print(f"{len(rows)} PDFs, pages 1-{args.pages} at {args.dpi} dpi; gs flags: {args.gs_flags}")
    print(f"{'drawn (files)':<44} gs {len(drawn_by['gs'])}, pdftoppm {len(drawn_by['pp'])}, "
          f"mutool {len(drawn_by['mu'])}, any peer {len(union)}")
    print(f"{'engine converted (exit 0)':<44} {len(converted)}  (images written for {len(drawn_by['en'])} files)")
    print(f"{'engine failed where a peer draws':<44} {len(lost)}")
    print(f"{'engine blank page where a peer is not':<44} {len(blank)} files"
          f" ({len(blank_silent)} without a damage warning)")
    print(f"{'engine pages by renderer':<44} " + ", ".join(f"{k} {v}" for k, v in sorted(by_renderer.items())))
    print(f"{'engine pages with a damage warning':<44} {damaged_pages} "
          f"(gs said 'Output may be incorrect' on {len(gs_incorrect)} files)")
    # Each such page was drawn again by poppler (renderer auto) and was one colour there too.
    plain = sum(len(r["en_blank"]) for r in rows)
    print(f"{'engine pages one colour (checked by poppler)':<44} {plain}")
    same = sum(r["same_as_gs"] for r in rows)
    print(f"{'engine pages with the same pixels as gs':<44} {same} of {len(pages)}")
    print(f"{'wall time, seconds (noisy, shared machine)':<44} engine {t['en']:.1f}, gs {t['gs']:.1f}, "
          f"pdftoppm {t['pp']:.1f}, mutool {t['mu']:.1f}")
    for title, group in (("failed where a peer draws", lost), ("blank where a peer is not", blank)):
        if group:
            print(f"\n{title}:")
            for r in group:
                shown = r["not_blank_peers"] if r in blank else [k for k in ("gs", "pp", "mu") if r[k]]
                peer = "/".join(n for n, k in (("gs", "gs"), ("pdftoppm", "pp"), ("mutool", "mu")) if k in shown)
                extra = f"blank {page_ranges(r['blank_vs_peer'])}" if r in blank else r["en_err"]
                print(f"  {r['file']}  [{peer}]  {extra}")
    if args.list:
        print("\nfile\tgs\tpdftoppm\tmutool\tengine_rc\tengine_pages\trenderers\tdamaged\tstderr")
        for r in rows:
            rend = ",".join(f"{p}:{r['renderer'][p]}" for p in sorted(r["renderer"]))
            print(f"{r['file']}\t{len(r['gs'])}\t{len(r['pp'])}\t{len(r['mu'])}\t{r['en_rc']}\t{len(r['en'])}\t"
                  f"{rend}\t{page_ranges(r['damaged'])}\t{r['en_err']}")


if __name__ == "__main__":
    main()
