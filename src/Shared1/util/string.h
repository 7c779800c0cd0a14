#pragma once

#include "platform/mfc/CString.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// Small operations on 8-bit texts; every one works byte by byte.
namespace zus {

// Space, tab, line feed, form feed, carriage return, vertical tab.
extern const std::string kWhiteSpace;

std::string &trim_left(std::string &text, const std::string &characters = kWhiteSpace);
std::string &trim_right(std::string &text, const std::string &characters = kWhiteSpace);
std::string &trim(std::string &text, const std::string &characters = kWhiteSpace);
std::string trim_copy(const std::string &text, const std::string &characters = kWhiteSpace);

// Tokens between runs of delimiter characters; a text of delimiters only
// gives one empty token.
std::vector<std::string> split(const std::string &text,
                               const std::string &delimiters = kWhiteSpace);
// Pieces between occurrences of a whole separator text; k occurrences give
// k + 1 pieces, the empty text none.
std::vector<std::string> split_on(const std::string &text, const std::string &separator);
std::string join(const std::vector<std::string> &parts, const std::string &separator);

std::string &to_upper(std::string &text);
std::string to_upper_copy(const std::string &text);
std::string &to_lower(std::string &text);
std::string to_lower_copy(const std::string &text);
bool equal_no_case(const std::string &a, const std::string &b);

std::string &left(std::string &text, std::size_t count);
std::string left_copy(const std::string &text, std::size_t count);
std::string &right(std::string &text, std::size_t count);
std::string right_copy(const std::string &text, std::size_t count);

std::string &replace(std::string &text, char from, char to);
std::string replace_copy(const std::string &text, char from, char to);
// Text produced by a replacement is never searched again.
std::string &replace_all(std::string &text, const std::string &search,
                         const std::string &replacement);
std::string &remove_char(std::string &text, char character);
std::string remove_char_copy(const std::string &text, char character);
std::size_t count_char(const std::string &text, char character);

// One floating-point number and nothing else, white space around it aside.
bool numeric(const std::string &text);
bool sci_notation(const std::string &text, bool checkNumeric = true);
// strtol in automatic-base mode; value is stored whenever digits were read
// and fit, but the answer is true only when nothing follows them.
bool to_int(const std::string &text, int &value);

// Changes name until it is not in names ("make" -> "make (2)" -> "make (3)").
bool MakeUnique(const std::set<std::string> &names, std::string &name);
// Superscript two and three and the degree sign to "^2", "^3", "deg_", or back.
void convert_symbols(std::string &text, bool toSymbols);

// Convert lists between the two string types; the output is emptied first.
void to_std_strings(const std::vector<CString> &input, std::vector<std::string> &output);
void to_cstrings(const std::vector<std::string> &input, std::vector<CString> &output);

} // namespace zus
