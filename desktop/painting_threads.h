// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The toolkit's raster painting splits a large fill into parts for the
// global thread pool and waits for every part. A part whose thread cannot be
// started (under an address space limit, as prlimit --as sets, there may be
// no room left for a new thread's stack) never runs, and the window waits
// for it for ever. So the pool's threads are all started once, at start-up,
// while there is room, with small stacks, and kept: a paint then never needs
// a new thread.

namespace corvane {

// Call once the application object exists, before the first window.
void StartPaintingThreads();

}  // namespace corvane
