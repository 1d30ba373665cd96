#pragma once
// Options of the benchmark program beyond Google Benchmark's own (bench/BenchMain.cpp).
namespace bench {

// --with-userdata: the story benchmark plays with the game's user-data manager in the scene.
inline bool withUserData = false;

}  // namespace bench
