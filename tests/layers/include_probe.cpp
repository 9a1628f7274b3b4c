// Compiled against one library with the header PROBE_HEADER of another: it
// builds only where the library may include that header.
#include PROBE_HEADER
