// The entry of every room's unit-test executable: `unit_<room> <TestClass>`.
#include "support/test_class.h"

int main(int argc, char **argv)
{
    return TestClass::runNamed(argc, argv);
}
