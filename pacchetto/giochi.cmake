# Run by CPack on the files staged for the Debian package: Debian keeps the programs of a
# game in /usr/games, so both of ours move there from /usr/bin. The game finds its data from
# its own folder (../share/scansapunti), which is the same from either.
set(radice "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${radice}/games")
foreach(programma scansapunti scansapunti-sim)
  file(RENAME "${radice}/bin/${programma}" "${radice}/games/${programma}")
endforeach()
file(REMOVE_RECURSE "${radice}/bin")
