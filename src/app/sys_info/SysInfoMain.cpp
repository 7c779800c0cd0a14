// The system-information program: "sys_info batchmode <report path>" writes
// the OpenGL report the program's support check reads.
#include "Shared1/opengl/OpenGLReport.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3 || std::strcmp(argv[1], "batchmode") != 0) {
        std::fprintf(stderr, "usage: sys_info batchmode <report file>\n");
        return 2;
    }
    std::string problem;
    if (!zyl::opengl::WriteOpenGLReport(argv[2], problem)) {
        std::fprintf(stderr, "sys_info: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
