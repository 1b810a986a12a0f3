// The file the test programs' shared headers are compiled beside; it holds nothing itself.
