// Times the program against the floor and against itself. It runs in the directory that holds the
// generated bases "large" and "small".
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Command = std::vector<std::string>;

constexpr int kRounds = 15;

struct Cost {
  double milliseconds = 0;
  double mebibytes = 0;
};

Cost Run(Command command, const char* output) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
    execv(argv.front(), argv.data());
    _exit(1);
  }
  int status = -1;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  if (status != 0) {
    std::fprintf(stderr, "%s failed\n", argv.front());
    std::exit(1);
  }
  return {time.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

std::string OutputSize(const Command& command) {
  Run(command, "output");
  return std::to_string(std::filesystem::file_size("output"));
}

// Processors differ in speed, on a shared machine above all, and runs that take turns tend to land
// on them in turns too.
void StayOnThisProcessor() {
  cpu_set_t one{};
  CPU_SET(static_cast<std::size_t>(sched_getcpu()), &one);
  sched_setaffinity(0, sizeof one, &one);
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The two take turns, so that whatever else the machine does weighs on both alike. Their output is
// thrown away, since the cost of storing it would hide a difference between them.
void Compare(const char* label, const Command& command, const Command& yardstick) {
  std::vector<double> times;
  std::vector<double> yardstick_times;
  std::vector<double> ratios;
  double peak = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Cost cost = Run(command, "/dev/null");
    peak = std::max(peak, cost.mebibytes);
    times.push_back(cost.milliseconds);
    yardstick_times.push_back(Run(yardstick, "/dev/null").milliseconds);
    ratios.push_back(times.back() / yardstick_times.back());
  }
  std::printf("%-42s %8.1f %10.1f %6.2f %9.1f\n", label, Median(times), Median(yardstick_times),
              Median(ratios), peak);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: measure ORVEK FLOOR MESSAGES\n", stderr);
    return 2;
  }
  const std::string orvek = argv[1];
  const std::string count = argv[3];
  const std::string half = "-t" + std::to_string(std::stoi(count) / 2);
  const Command list{orvek, "large.jhr", "list", "-f1", "-tlast"};
  const Command csv{orvek, "large.jhr", "list", "-f1", "-tlast", "-csv"};
  const Command text{orvek, "large.jhr", "text", "-f1", "-tlast"};
  const auto floor_of = [&](const Command& command) {
    return Command{argv[2], "large", command[2], count, OutputSize(command)};
  };

  StayOnThisProcessor();
  std::printf("%s messages; medians of %d runs\n", count.c_str(), kRounds);
  std::printf("%-42s %8s %10s %6s %9s\n", "", "ms", "against ms", "ratio", "peak MiB");
  Compare("list, against its floor", list, floor_of(list));
  Compare("list -csv, against its floor", csv, floor_of(csv));
  Compare("text, against its floor", text, floor_of(text));
  Compare("list, against half the range", list, {orvek, "large.jhr", "list", "-f1", half});
  Compare("text, against half the range", text, {orvek, "large.jhr", "text", "-f1", half});
  Compare("text last, against a base of ten messages", {orvek, "large.jhr", "text", "last"},
          {orvek, "small.jhr", "text", "last"});
}
