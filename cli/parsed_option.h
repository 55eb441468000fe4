// Options whose text a reader turns into a value. A text the reader refuses is a parse error
// that names the option and the text, so that it ends the program as any other bad option.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <utility>

inline std::string quotedText(const std::string& text) {
  return "\"" + text + "\"";
}

// `expected` completes "... is not ": "a number", "a date MM/DD/YYYY from 1900 on" ...
template <typename T, typename Reader>
CLI::Option* addParsedOption(CLI::App& command, const std::string& name, std::optional<T>& target,
                             Reader read, std::string expected, const std::string& help) {
  auto store = [&target, read = std::move(read), name, expected](const std::string& text) {
    auto value = read(text);
    if (!value) throw CLI::ValidationError(name, quotedText(text) + " is not " + expected);
    target = *value;
  };
  return command.add_option_function<std::string>(name, store, help);
}
