// The program's start-up, in its fixed order, and the choice of front door.
#pragma once

namespace app {

// Everything the process does; answers the exit status.
int run(int argc, char** argv);

}  // namespace app
