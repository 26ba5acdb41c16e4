#include "support/test_class.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace TestClass {
namespace {

// Filled during static initialisation, so it must exist before first use.
std::map<std::string, Run> &registry()
{
    static std::map<std::string, Run> classes;
    return classes;
}

int listClasses(const char *program)
{
    std::fprintf(stderr, "usage: %s <test class> [QTest options]\nclasses:\n", program);
    for (const auto &entry : registry())
        std::fprintf(stderr, "  %s\n", entry.first.c_str());
    return 2;
}

} // namespace

bool add(const char *name, Run run)
{
    if (!registry().emplace(name, run).second) {
        std::fprintf(stderr, "test class %s is registered twice\n", name);
        std::abort();
    }
    return true;
}

int runNamed(int argc, char **argv)
{
    if (argc < 2)
        return listClasses(argv[0]);
    const auto found = registry().find(argv[1]);
    if (found == registry().end()) {
        std::fprintf(stderr, "no test class %s\n", argv[1]);
        return listClasses(argv[0]);
    }
    // QTest reads options from argv[1] on: drop the class name.
    std::memmove(argv + 1, argv + 2, sizeof(char *) * (argc - 1));
    return found->second(argc - 1, argv);
}

} // namespace TestClass
