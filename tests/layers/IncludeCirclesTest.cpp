// No two classes of src/ use each other in a circle through their includes. A class is its
// header and its source together ("kit/Shake"), so a source calling a class whose source calls
// back closes a circle as surely as two headers including each other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;
using Circle = std::set<std::string>;

/// Each class under `root` and the classes its files include; anything outside the tree
/// (system headers, missing files) is left out.
Graph classGraph(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)\.(h|cpp)")re");
    Graph graph;
    std::vector<std::pair<std::string, std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string unit = fs::relative(entry.path(), root).replace_extension().generic_string();
        graph[unit];
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include) && m[1] != unit) includes.emplace_back(unit, m[1]);
    }
    for (const auto& [from, to] : includes)
        if (graph.count(to)) graph[from].insert(to);
    return graph;
}

/// The groups of more than one class that all reach one another (Tarjan's components).
std::vector<Circle> circles(const Graph& graph) {
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<Circle> found;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = static_cast<int>(index.size());
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : graph.at(v)) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        Circle group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.insert(w);
        } while (w != v);
        if (group.size() > 1) found.push_back(group);
    };
    for (const auto& [unit, _] : graph)
        if (!index.count(unit)) visit(unit);
    return found;
}

/// One shortest way round `circle` from its first class back to it: "a -> b -> a".
std::string wayRound(const Graph& graph, const Circle& circle) {
    const std::string& start = *circle.begin();
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> todo{start};
    for (std::size_t i = 0; i < todo.size() && !cameFrom.count(start); ++i)
        for (const std::string& next : graph.at(todo[i]))
            if (circle.count(next) && !cameFrom.count(next)) {
                cameFrom[next] = todo[i];
                todo.push_back(next);
            }
    std::vector<std::string> way{start};
    for (std::string at = cameFrom.at(start); at != start; at = cameFrom.at(at)) way.insert(way.begin(), at);
    std::string text = start;
    for (const std::string& step : way) text += " -> " + step;
    return text;
}

/// Each circle of `root`, named one way round; empty when there is none.
std::vector<std::string> circleFaults(const fs::path& root) {
    const Graph graph = classGraph(root);
    std::vector<std::string> faults;
    for (const Circle& circle : circles(graph))
        faults.push_back("classes include each other in a circle: " + wayRound(graph, circle));
    return faults;
}

/// A small source tree: file path -> the files it includes.
std::string makeTree(const std::map<std::string, std::vector<std::string>>& files) {
    const std::string root = freshTempDir("circles");
    for (const auto& [file, included] : files) {
        fs::create_directories(fs::path(root) / fs::path(file).parent_path());
        std::ofstream out(fs::path(root) / file);
        for (const std::string& header : included) out << "#include \"" << header << "\"\n";
    }
    return root;
}

TEST(IncludeCirclesTest, TheSourceTreeHoldsNoCircle) {
    EXPECT_THAT(circleFaults(std::string(NUMZO_SOURCE_DIR) + "/src"), ::testing::IsEmpty());
}

TEST(IncludeCirclesTest, ACircleIsNamedOneWayRound) {
    struct Case {
        const char* name;
        std::map<std::string, std::vector<std::string>> files;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"sources calling each other's class",
         {{"storage/SqliteError.h", {}},
          {"storage/SqliteError.cpp", {"storage/SqliteError.h", "storage/DatabaseFile.h"}},
          {"storage/DatabaseFile.h", {}},
          {"storage/DatabaseFile.cpp", {"storage/DatabaseFile.h", "storage/SqliteError.h"}}},
         {"classes include each other in a circle: storage/DatabaseFile -> storage/SqliteError -> "
          "storage/DatabaseFile"}},
        {"three headers across folders",
         {{"kit/A.h", {"flow/B.h"}}, {"flow/B.h", {"model/C.h"}}, {"model/C.h", {"kit/A.h"}}},
         {"classes include each other in a circle: flow/B -> model/C -> kit/A -> flow/B"}},
        {"two circles apart",
         {{"a/P.h", {"a/Q.h"}}, {"a/Q.cpp", {"a/P.h"}}, {"b/R.cpp", {"b/S.h"}}, {"b/S.cpp", {"b/R.h"}},
          {"b/R.h", {}}},
         {"classes include each other in a circle: a/P -> a/Q -> a/P",
          "classes include each other in a circle: b/R -> b/S -> b/R"}},
        {"no circle: own headers, a diamond, includes from outside the tree",
         {{"kit/Top.h", {}},
          {"kit/Top.cpp", {"kit/Top.h", "kit/Left.h", "kit/Right.h", "engine/Missing.h"}},
          {"kit/Left.h", {"model/Base.h"}},
          {"kit/Right.cpp", {"model/Base.h"}},
          {"model/Base.h", {}}},
         {}},
    };
    for (const Case& c : cases) {
        const std::string root = makeTree(c.files);
        EXPECT_THAT(circleFaults(root), ::testing::UnorderedElementsAreArray(c.faults)) << c.name;
        fs::remove_all(root);
    }
}

} // namespace
