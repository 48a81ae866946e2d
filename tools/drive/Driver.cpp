/*
 * Turns a line of text into a call on the harness or the monkey, and reports the outcome as one
 * JSON object. Failures of a command are logged like any other error, so a single log gathers
 * them, and each answer drains that log together with the recorded sounds and host calls. The log
 * is built before the harness and outlives it, so errors from starting and ending the program are
 * caught too.
 */
#include "drive/Driver.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/core/Utf8.h"

using namespace engine;

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// Whether the text is exactly these values.
template <class... Values>
bool parse(const std::string& text, Values&... values) {
    std::istringstream stream(text);
    // The text must be used up: for two numbers "3 4 " passes, while "3 4 x" stops short of the
    // end and fails.
    return (stream >> ... >> values) && (stream >> std::ws).eof();
}

double amount(const std::string& text) {
    double value = 0;
    // The upper limit also keeps the cast to long for the monkey's count within range.
    if (!parse(text, value) || value < 0 || value > 1e9) throw std::runtime_error("not an amount: " + text);
    return value;
}

Vec2 point(const std::string& text) {
    Vec2 value;
    if (!parse(text, value.x, value.y)) throw std::runtime_error("not a point: " + text);
    return value;
}

void write(JsonWriter& json, const std::string& text) {
    // The round trip through decodeUtf8 and encodeUtf8 means the writer gets freshly encoded text
    // and not the raw bytes of a name or message.
    const std::string valid = encodeUtf8(decodeUtf8(text));
    json.String(valid.data(), valid.size());
}

void write(JsonWriter& json, const Host::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        json.Bool(*flag);
    } else if (const auto* number = std::get_if<int>(&value)) {
        json.Int(*number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        write(json, *text);
    } else {
        json.Null();
    }
}

// These must come before writeList. Its call to write depends on T, and at instantiation
// argument-dependent lookup searches the global namespace of these types, not this unnamed one.
void write(JsonWriter& json, const HostCall& call);
void write(JsonWriter& json, const ShownNode& node);

template <class T>
void writeList(JsonWriter& json, const char* key, const std::vector<T>& items) {
    json.Key(key);
    json.StartArray();
    for (const T& item : items) write(json, item);
    json.EndArray();
}

void write(JsonWriter& json, const HostCall& call) {
    json.StartObject();
    json.Key("method");
    write(json, call.method);
    writeList(json, "args", call.arguments);
    json.EndObject();
}

void write(JsonWriter& json, const ShownNode& node) {
    json.StartObject();
    json.Key("name");
    write(json, node.name);
    const Rect& box = node.box;
    for (const auto& [key, value] :
         {std::pair{"x", box.center().x}, {"y", box.center().y}, {"w", box.size.width}, {"h", box.size.height}}) {
        json.Key(key);
        // Keeps two decimals: 12.3456 becomes 1234.56, rounds to 1235 and is written as 12.35.
        json.Double(std::round(value * 100.0) / 100);
    }
    json.EndObject();
}

}  // namespace

// previousSink_ is the last member, so the mutex and the list already exist when the sink that
// uses them is installed. The lock lets other threads log while take empties the list.
Driver::ErrorLog::ErrorLog()
    : previousSink_(setLogSink([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Warning) std::fprintf(stderr, "warning: %s\n", text.c_str());
          const std::lock_guard lock(mutex_);
          if (level == LogLevel::Error) errors_.push_back(text);
      })) {}

std::vector<std::string> Driver::ErrorLog::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

// Without a seed in the settings the monkey gets a random one, and its play then differs from run
// to run.
Driver::Driver(const Runtime::Settings& settings)
    : harness_(settings), monkey_(harness_, settings.seed.value_or(std::random_device()())) {
    harness_.step();  // so that the first command finds the logo on screen
}

std::string Driver::answer(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::string argument;
    std::getline(words >> command >> std::ws, argument);
    // For an argument of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    argument.erase(argument.find_last_not_of(" \t\r") + 1);

    bool isOk = true;
    try {
        run(command, argument);
    } catch (const std::runtime_error& failure) {
        // Logged before log_.take() below, so that the message appears in this answer's "errors"
        // and counts towards hasFailed_. Exceptions of other kinds are not caught here.
        logError("{}", failure.what());
        isOk = false;
    }
    const auto errors = log_.take();
    hasFailed_ = hasFailed_ || !errors.empty();

    rapidjson::StringBuffer buffer;
    JsonWriter json(buffer);
    json.StartObject();
    json.Key("ok");
    json.Bool(isOk);
    writeList(json, "sounds", harness_.takeSounds());
    writeList(json, "host", harness_.takeHostCalls());
    writeList(json, "errors", errors);
    if (command == "dump") writeList(json, "nodes", harness_.dump());
    json.EndObject();
    return buffer.GetString();
}

bool Driver::finish() {
    // Stopping comes first, so that errors logged while the program ends are still counted. No
    // answer follows to carry them, so they go to stderr.
    harness_.stop();
    const auto errors = log_.take();
    for (const std::string& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    return !hasFailed_ && errors.empty();
}

void Driver::run(const std::string& command, const std::string& argument) {
    if (command == "wait") {
        harness_.wait(amount(argument));
    } else if (command == "live") {
        harness_.live(amount(argument));
    } else if (command == "tap") {
        harness_.tap(locate(argument));
    } else if (command == "down") {
        harness_.down(point(argument));
    } else if (command == "move") {
        harness_.move(point(argument));
    } else if (command == "up") {
        harness_.up(point(argument));
    } else if (command == "back") {
        harness_.back();
    } else if (command == "close") {
        harness_.closeAndRestart();
    } else if (command == "shot") {
        const auto screen = harness_.capture();
        if (!screen || !screen->save(argument)) throw std::runtime_error("no screenshot was taken");
    } else if (command == "monkey") {
        monkey_.play(static_cast<long>(amount(argument)));
    } else if (command != "dump") {
        throw std::runtime_error("no such command: " + command);
    }
}

Vec2 Driver::locate(const std::string& pointOrName) const {
    // Coordinates are tried before names: "120 300" is a point, while "icon_home.png" does not
    // parse and is looked up among the shown nodes.
    if (Vec2 location; parse(pointOrName, location.x, location.y)) return location;
    const auto node = harness_.find(pointOrName);
    if (!node) throw std::runtime_error("nothing visible is called " + pointOrName);
    return node->box.center();
}
