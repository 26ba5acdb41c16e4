// Compiled only to build the precompiled header the client libraries share.
