#!/bin/sh
# Runs a compiler through ccache, set up so that all checkouts share its results, precompiled headers included.

export CCACHE_DIR="${VEXO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexo-installer}/objects"
export CCACHE_BASEDIR="${0%/tools/build/*}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_MAXSIZE=10G
export CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
exec ccache "$@" -fpch-preprocess
