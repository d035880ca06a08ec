#!/usr/bin/env bash
# targets.sh -- the fuzz targets (programs fuzz_NAME, seeds in corpus/NAME), sourced by scripts/test, which runs
# each briefly, and scripts/fuzz, which runs each long.
fuzz_targets=(bmp bmp_load wave cp949 rcscript cmdline recording)
