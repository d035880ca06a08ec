#!/usr/bin/env bash
# jobs.sh -- how many compile jobs and tests run at once, for every script that builds or tests: QV_JOBS, every
# core of the machine unless set (a smaller figure leaves room on a shared machine).
QV_JOBS=${QV_JOBS:-$(nproc)}
