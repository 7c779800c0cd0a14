#pragma once

#include <cstdint>
#include <string>

// Numbers for classes: every class registered with TYPEDATA_REGISTER gets
// the next number of one process-wide count, 0 first, in the order the
// registrations run at start-up.

std::uint64_t typedataNextNumber();

template <typename T> class typedata {
  public:
    static std::uint64_t val() { return Number(); }
    static const std::string &name() { return Name(); }

    // Gives the class its name and number the first time; later calls keep
    // them. Returns the number.
    static std::uint64_t Register(const char *className) {
        static const bool once = [className] {
            Name() = className;
            Number() = typedataNextNumber();
            return true;
        }();
        (void)once;
        return Number();
    }

  private:
    static std::uint64_t &Number() {
        static std::uint64_t number = 0;
        return number;
    }
    static std::string &Name() {
        static std::string text;
        return text;
    }
};

// At namespace scope in the class's source file; also defines <Class>_ENUM
// as the class's number.
#define TYPEDATA_REGISTER(Class)                                                                   \
    extern const std::uint64_t Class##_ENUM;                                                       \
    const std::uint64_t Class##_ENUM = typedata<Class>::Register(#Class)
