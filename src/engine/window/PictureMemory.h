// Pictures are the program's only large blocks of memory, and they come and go with every dialog.
#pragma once

namespace engine {

/// Gives each large block pages of its own. They go back to the system when it is freed, where a hole in the heap would
/// stay resident; and SDL's are huge pages, since faulting small ones in takes longer than decoding a picture into
/// them.
/// The first `Runtime` of the process calls it, so the program and the test harness share it.
void tuneMemoryForPictures();

}  // namespace engine
