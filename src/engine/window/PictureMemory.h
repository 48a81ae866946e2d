// Pictures are the program's only large blocks of memory, and they come and go with every dialog.
#pragma once

namespace engine {

/// Gives each large block pages of its own. They go back to the system when it is freed, where a hole in the heap would
/// stay resident; and SDL's are huge pages, since faulting small ones in takes longer than decoding a picture into
/// them.
/// SDL's allocator can only be changed while it holds nothing, so the program and the test harness call this before
/// anything starts SDL. Later, it logs an error and leaves SDL's allocator as it is; a second call does nothing.
void tuneMemoryForPictures();

}  // namespace engine
