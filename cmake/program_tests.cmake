# Some tests start the programs themselves.
add_dependencies(yearshot-tests yearshot yearshot-drive)
