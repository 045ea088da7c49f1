/*
 * Plays a script against one Simulation, line by line. Each line is cut into Words, its first word
 * picks a member function from a table, and that function takes its arguments from the same Words
 * while it drives the game. The first exception that leaves a line ends the run as a LineError
 * with file, line, tick and reason. An include runs a further interpreter on the same simulation,
 * so the scene, the tick count and the logged complaints carry over between files.
 */
#include "replay/script.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/files.h"
#include "replay/observer.h"
#include "replay/random_play.h"
#include "replay/simulation.h"
#include "replay/words.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kDeepestInclude = 16;
constexpr float kDefaultPatience = 30.f;  ///< Seconds, like the next two.
constexpr float kLongestCutscene = 300.f;
constexpr float kTipPatience = 1.f;
constexpr float kReadingPause = 0.5f;
constexpr float kSwipeLength = 3.f;
constexpr Vec2 kQuietSpot{0.f, 4.6f};  ///< In the sky, where no button is.

/// A failure that already names its line.
struct LineError : engine::Error {
    using Error::Error;
};

class Interpreter {
public:
    // The path is normalised so that "a/../b" and "b" compare equal when include() looks for a
    // file that is already open.
    Interpreter(Simulation& simulation, std::string file, Complaints complaints, const Interpreter* outer = nullptr)
        : m_simulation(simulation),
          m_file(std::filesystem::path(std::move(file)).lexically_normal().string()),
          m_complaints(complaints),
          m_outer(outer),
          m_depth(outer ? outer->m_depth + 1 : 0) {}

    // Lines count from 1, blank ones too, so the number in a message matches an editor's.
    void run(std::string_view script) {
        std::istringstream lines{std::string(script)};
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            try {
                runLine(Words(line));
            } catch (const LineError&) {
                // Comes from an include, whose own run() has already named the inner file and
                // line. This handler has to stand before the general one, which would wrap the
                // message a second time.
                throw;
            } catch (const std::exception& error) {
                // What was logged is the likelier cause of whatever else went wrong.
                const std::string reason = m_simulation.complaints.empty()
                                               ? error.what()
                                               : "logged: " + m_simulation.complaints.front().message;
                throw LineError(fmt::format("{}:{}: tick {}: {}: {} ({})", m_file, number, m_simulation.ticksRun(),
                                            line, reason, describeGame()));
            }
        }
    }

private:
    void runLine(Words words) {
        static const std::map<std::string, void (Interpreter::*)(Words&)> kCommands{
            {"start", &Interpreter::start},    {"tap", &Interpreter::tap},     {"drag", &Interpreter::drag},
            {"swipe", &Interpreter::swipe},    {"back", &Interpreter::back},   {"wait", &Interpreter::wait},
            {"read", &Interpreter::read},      {"until", &Interpreter::until}, {"expect", &Interpreter::expect},
            {"random", &Interpreter::random},  {"shot", &Interpreter::shot},   {"status", &Interpreter::status},
            {"include", &Interpreter::include}};
        // A blank line, or one that holds just a comment, has no words.
        if (words.done()) return;
        const std::string name = words.word("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw engine::Error(fmt::format("unknown command \"{}\"", name));
        (this->*command->second)(words);
        // Runs after the command, so in "tap tip now" the tap is played before "now" is rejected.
        words.finish();
        // Complaints outlive a relaunch and are not cleared here, so under failTheRun even one
        // logged before the script began fails its first command.
        if (m_complaints == Complaints::failTheRun && !m_simulation.complaints.empty()) throw engine::Error("logged");
    }

    void start(Words& words) {
        // Running services mean a game is under way, and it is replaced before the arguments are
        // read. The data folder stays the same across the relaunch.
        if (Utils::m_instance) m_simulation.relaunch();
        if (words.take("app")) return m_simulation.startApp();
        if (!words.take("level")) throw engine::Error("expected \"app\" or \"level\"");
        // The level is read before words.done() is asked, as declarators are evaluated in order:
        // "start level 12" means sub-scene 0, "start level 12 2" means sub-scene 2.
        const int level = words.integer(), subScene = words.done() ? 0 : words.integer();
        if (level < 0 || level >= data::m_MaxLevel_v2 || subScene < 0 || subScene > 3)
            throw engine::Error("there is no such level");
        m_simulation.startLevel(level, subScene);
    }

    // Reads a place in one of three forms: the keyword tip, a quoted node name, or two
    // coordinates. Only the tip is waited for; a named node has to be there at once, so a script
    // may need an "until" first.
    Vec2 target(Words& words) {
        if (words.take("tip")) {
            if (!m_simulation.until([] { return placeOfTip().has_value(); }, kTipPatience))
                throw engine::Error("no tip is shown");
            // No tick passes between the condition holding and this second look, so the place is
            // still there.
            return *placeOfTip();
        }
        if (words.nextIsQuoted()) {
            if (const std::optional<Vec2> place = placeOf(words.word("a name"))) return *place;
            throw engine::Error("no such node is on the screen");
        }
        const Vec2 point = words.point();
        // Words lets numbers through up to 100,000, far beyond the screen; x = 10 already fails,
        // as the right edge is at 9.6.
        if (!engine::Rect::around({}, engine::kScreenUnits).contains(point))
            throw engine::Error("the point is off the screen");
        return point;
    }

    void tap(Words& words) { m_simulation.tap(target(words)); }

    void drag(Words& words) {
        const Vec2 from = target(words);
        // Braces fix the order of evaluation, so x is read before y. A missing y is 0: "drag 0 0
        // 3" moves 3 units to the right.
        m_simulation.drag(from, Vec2{words.number(), words.done() ? 0.f : words.number()});
    }

    void swipe(Words& words) {
        static const std::map<std::string, Vec2> kWays{
            {"left", {-1.f, 0.f}}, {"right", {1.f, 0.f}}, {"up", {0.f, 1.f}}, {"down", {0.f, -1.f}}};
        const Vec2 from = target(words);
        const auto way = kWays.find(words.word("a direction"));
        if (way == kWays.end()) throw engine::Error("expected left, right, up or down");
        m_simulation.drag(from, way->second * kSwipeLength);
    }

    void back(Words& /*words*/) { m_simulation.pressBack(); }
    void wait(Words& words) { m_simulation.wait(words.seconds()); }
    void random(Words& words) { playAtRandom(m_simulation, words.seconds()); }
    void shot(Words& words) { m_simulation.shot(words.word("a file")); }
    void status(Words& /*words*/) { fmt::print("tick {}: {}\n", m_simulation.ticksRun(), describeGame()); }

    void read(Words& words) {
        // Without "until", reading goes on until the cut-scene has ended.
        const Condition done = words.take("until") ? readCondition(words, m_simulation) : std::not_fn(cutsceneRuns);
        if (!cutsceneRuns()) throw engine::Error("no cut-scene is running");
        // Each round gives the condition half a second, then taps if the scene waits for it. Only
        // these pauses count towards the limit; the ticks of the taps come on top.
        for (float spent = 0.f; !m_simulation.until(done, kReadingPause); spent += kReadingPause) {
            // The second test matters for "read until": the cut-scene can end before its condition
            // has held.
            if (spent > kLongestCutscene || !cutsceneRuns()) throw engine::Error("the cut-scene does not get there");
            // A tap that outlived the cut-scene would send the heroine walking.
            if (cutsceneAwaitsTap()) m_simulation.tap(kQuietSpot);
        }
    }

    void until(Words& words) {
        const Condition condition = readCondition(words, m_simulation);
        const float patience = words.take("within") ? words.seconds() : kDefaultPatience;
        // Checked before the wait, so that a stray word fails at once and not after up to 30
        // seconds of game time.
        words.finish();
        if (!m_simulation.until(condition, patience)) throw engine::Error("the time ran out");
    }

    void expect(Words& words) {
        // Asks once and runs no tick, unlike until().
        if (!readCondition(words, m_simulation)()) throw engine::Error("it does not hold");
    }

    void include(Words& words) {
        // The name is resolved beside the including file: "c.txt" in "a/b.txt" becomes "a/c.txt".
        const std::string file = std::filesystem::path(m_file).replace_filename(words.word("a file")).string();
        const std::optional<std::string> script = engine::readFile(file);
        if (!script) throw engine::Error("cannot read " + file);
        const std::string normal = std::filesystem::path(file).lexically_normal().string();
        // Walks from this file out to the first one, so indirect loops are caught too. Including a
        // file twice in a row is allowed, since the first interpreter is gone by then.
        for (const Interpreter* each = this; each; each = each->m_outer)
            if (each->m_file == normal) throw engine::Error("the file includes itself");
        // The outermost file has depth 0, so at most 16 files are open at once and the one at
        // depth 15 can include no more.
        if (m_depth + 1 == kDeepestInclude)
            throw engine::Error(fmt::format("includes nest deeper than {}", kDeepestInclude));
        Interpreter(m_simulation, file, m_complaints, this).run(*script);
    }

    Simulation& m_simulation;
    std::string m_file;
    Complaints m_complaints;
    const Interpreter* m_outer;  ///< The file that included this one.
    int m_depth;
};

}  // namespace

void runScript(Simulation& simulation, std::string_view script, const std::string& file, Complaints complaints) {
    Interpreter(simulation, file, complaints).run(script);
}

}  // namespace tamsel
