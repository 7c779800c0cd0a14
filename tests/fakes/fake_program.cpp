// A stand-in for an outside model program. Its first argument is the file of
// steps written by yvd_test::FakeProgram; the other arguments are the ones the
// caller gave the program.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

namespace {

bool ReadStep(std::istream &in, std::string &verb, std::string &payload) {
    size_t length = 0;
    if (!(in >> verb >> length) || in.get() != '\n')
        return false;
    payload.assign(length, '\0');
    if (length > 0 && !in.read(payload.data(), static_cast<std::streamsize>(length)))
        return false;
    return in.get() == '\n';
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "fake program: no steps file\n");
        return 125;
    }
    std::ifstream steps(argv[1], std::ios::binary);
    if (!steps) {
        std::fprintf(stderr, "fake program: cannot read %s\n", argv[1]);
        return 125;
    }
    std::string verb;
    std::string payload;
    std::string path;
    while (ReadStep(steps, verb, payload)) {
        if (verb == "stdout") {
            std::fwrite(payload.data(), 1, payload.size(), stdout);
            std::fflush(stdout);
        } else if (verb == "stderr") {
            std::fwrite(payload.data(), 1, payload.size(), stderr);
        } else if (verb == "path") {
            path = payload;
        } else if (verb == "write") {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << payload;
        } else if (verb == "args") {
            std::ofstream record(payload, std::ios::trunc);
            for (int i = 2; i < argc; ++i)
                record << argv[i] << '\n';
        } else if (verb == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(payload.c_str())));
        } else if (verb == "exit") {
            return std::atoi(payload.c_str());
        } else {
            std::fprintf(stderr, "fake program: unknown step %s\n", verb.c_str());
            return 125;
        }
    }
    return 0;
}
