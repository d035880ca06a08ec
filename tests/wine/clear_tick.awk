# clear_tick.awk -- the tick at which the game's clock stopped, read from `qv_xtool ink` samples of the clock
# ("%02d:%02d.%03d" at the top left, 60 ticks to the second), with no font known beforehand: the digits are
# learned from the same samples, as the tenths run through 0 to 9 in that order in every second. The scenery
# passes behind the clock and spoils some samples; a second with any spoilt tenth is not used. The clock stops
# when the goal is touched (cleared or not), so the reading that stayed longest is the touch's.
# Prints "TICK MM:SS.MMM HELD_MS SECONDS" (SECONDS: how many seconds the digits were learned from), or a line
# starting "unreadable:".
# Pixels that differ between two glyphs (WIDTH:ROWS), the narrower one padded by a column on the side that
# fits best; glyphs whose widths differ by more are apart.
function distance(a, b,    wa, wb, t, h, o, best, d, r, c) {
  wa = substr(a, 1, index(a, ":") - 1) + 0; a = substr(a, index(a, ":") + 1)
  wb = substr(b, 1, index(b, ":") - 1) + 0; b = substr(b, index(b, ":") + 1)
  if (wa > wb) { t = a; a = b; b = t; t = wa; wa = wb; wb = t }
  if (wb - wa > 1 || wa == 0 || length(a) / wa != length(b) / wb) return 1000
  h = length(b) / wb
  best = 1000
  for (o = 0; o <= wb - wa; ++o) {
    d = 0
    for (r = 0; r < h; ++r)
      for (c = 0; c < wb; ++c)
        d += ((c - o >= 0 && c - o < wa) ? substr(a, r * wa + c - o + 1, 1) : ".") != substr(b, r * wb + c + 1, 1)
    if (d < best) best = d
  }
  return best
}
# Glyphs of one character: a pixel or two at the threshold flip with the shade of the scenery behind.
function near(a, b) { return a == b || distance(a, b) <= kNear }
# The digit whose glyphs hold the nearest to G, if near enough and nearer than any other digit's; else -1.
function digit(g,    k, v, d, best, bestd, second, mine) {
  best = -1; bestd = 1000; second = 1000
  for (k = 0; k <= 9; ++k) {
    mine = 1000
    for (v = 1; v <= variants[k]; ++v) {
      d = (g == glyph[k, v]) ? 0 : distance(g, glyph[k, v])
      if (d < mine) mine = d
    }
    if (mine < bestd) { second = bestd; bestd = mine; best = k } else if (mine < second) second = mine
  }
  return (bestd <= kNear && second > bestd + kNear) ? best : -1
}
BEGIN { kNear = 2; lines = 0 }
NF == 1 { ended = $1; next }
# A reading: the 0 0 : S S . a b c glyphs, the point left out if it was too faint to show; kept as its seven
# digits.
NF == 10 || NF == 9 {
  ++lines; at[lines] = $1; n = 0
  for (i = 2; i <= NF; ++i) if (i != 4 && (i != 7 || NF == 9)) g[lines, ++n] = $i
  next
}
{ ++lines; at[lines] = $1; other[lines] = 1 }
END {
  # A second that the sampling saw whole and clean: while its seconds stay, the tenths show exactly ten
  # distinct glyphs, 0 to 9 in that order. The shade behind changes a glyph's edge pixels, so each digit keeps
  # the variants the seconds showed; no two digits may look alike.
  seconds = 0
  for (l = 1; l <= lines + 1; ++l) {
    if (l in other) continue
    if (l <= lines && run && near(g[l, 3], g[run, 3]) && near(g[l, 4], g[run, 4])) {
      if (!near(g[l, 5], tenth[count])) tenth[++count] = g[l, 5]
      continue
    }
    if (run && count == 10) {
      ++seconds
      for (k = 1; k <= 10; ++k) {
        # A glyph that reads as another digit of an earlier second: the samples cannot be trusted.
        d = digit(tenth[k])
        if (d >= 0 && d != k - 1) { print "unreadable: two seconds disagree on the digit " k - 1; exit }
        if (d < 0) glyph[k - 1, ++variants[k - 1]] = tenth[k]
      }
    }
    run = l
    count = 1
    tenth[1] = g[l, 5]
  }
  if (!seconds) { print "unreadable: no second of the clock was seen whole with its ten tenths"; exit }
  for (k = 0; k <= 9; ++k)
    for (j = 0; j < k; ++j)
      for (v = 1; v <= variants[k]; ++v)
        for (w = 1; w <= variants[j]; ++w)
          if (distance(glyph[j, w], glyph[k, v]) <= 2 * kNear) {
            print "unreadable: the digits " j " and " k " look alike"
            exit
          }
  # The minutes are 00 throughout: their glyph must be a 0.
  for (l = 1; l <= lines; ++l) if (!(l in other)) ++zeros[g[l, 2]]
  most = 0
  for (z in zeros) if (zeros[z] > most) { most = zeros[z]; zero = z }
  if (digit(zero) != 0) { print "unreadable: the minutes' 0 is not the 0 of the tenths"; exit }
  held = -1
  for (l = 1; l <= lines; ++l) {
    if (l in other) continue
    t = (l < lines) ? at[l + 1] - at[l] : ended - at[l]
    if (t > held) { held = t; longest = l }
  }
  text = ""
  for (i = 1; i <= 7; ++i) {
    d = digit(g[longest, i])
    if (d < 0) { print "unreadable: digit " i " of the reading held " held " ms matches no digit"; exit }
    text = text d (i == 2 ? ":" : i == 4 ? "." : "")
  }
  split(text, f, /[:.]/)
  for (r = 0; r < 60 && int(r * 100 / 6) != f[3] + 0; ++r) {}
  if (r == 60) { print "unreadable: " text " is not a clock reading"; exit }
  print (f[1] * 3600 + f[2] * 60 + r), text, held, seconds
}
