# The game's version, QV_VERSION, read from the version block of the resource script: the one that the
# executable carries and --version prints, so that a package is never named after another.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/quorvane.rc _qv_fileversion REGEX "^ *FILEVERSION ")
string(REGEX MATCH "([0-9]+),([0-9]+),([0-9]+),([0-9]+)" _ "${_qv_fileversion}")
set(QV_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
