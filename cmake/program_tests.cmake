# Some tests start the programs themselves.
add_dependencies(yearshot-tests yearshot yearshot-drive)

# Short versions of the tools that try to break the game; docs/hardening.md has the long ones.
add_test(NAME Hardening.RandomTouchesLeaveAPlayableGame
         COMMAND yearshot-touches --frames 20000 --seeds 4 --jobs 2)
add_test(NAME Hardening.KillsAndBadDisksKeepTheSave COMMAND yearshot-kills --kills 10)
add_test(NAME Hardening.BadRemoteValuesAndDamagedSavesStillPlay
         COMMAND yearshot-mangle --together --levels-first 3 --sample 8 --jobs 3)
