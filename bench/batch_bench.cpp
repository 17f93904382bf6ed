// SPDX-License-Identifier: MIT
// vistrane-calc's batch mode against a plain CSV read-and-write of the same
// million rows, with the same reader and writer: rows per second of each and
// their ratio. Output goes to /dev/null, input comes from a file in /tmp.
// A second plain pass writes, for each row read, a result row of the batch
// instead of the row itself: the same reading and the same writing as the
// batch, without the calculation and the texts.
//   batch_bench [rows] [runs]
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/output_stream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vistrane::cli;

namespace {

// One CSV record, written as the batch writes its fields.
template <typename Fields>
void appendRecord(std::string& buffer, const Fields& fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) buffer += ',';
        first = false;
        appendCsvField(buffer, field);
    }
    buffer += '\n';
}

// Scenes of every kind: named and measured sensors and targets, metres and
// feet, zoom, share and level, both standards, the usual resolutions, and
// cameras of their own: sensor sizes, fixed and varifocal lenses, angles.
std::string makeRows(long rows) {
    std::mt19937 random(2026);
    auto pick = [&](std::initializer_list<const char*> items) { return items.begin()[random() % items.size()]; };
    auto uniform = [&](double low, double high) {
        return low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random);
    };
    std::string text = "sensor,target,distance,zoom,share,level,resolution,standard,units,focal_length,hfov\n";
    char cell[64];
    // One time in four a measure, else one of the names.
    auto measureOrName = [&](const char* format, double low, double high, std::initializer_list<const char*> names) {
        if (random() % 4 == 0) {
            std::snprintf(cell, sizeof cell, format, uniform(low, high));
            text += cell;
        } else {
            text += pick(names);
        }
        text += ',';
    };
    for (long i = 0; i < rows; ++i) {
        if (random() % 8 == 0)
            text += pick({"5.57x3.13,", "7.68x4.32,", "4.8x3.6,"});
        else
            measureOrName("%.1f", 1, 10, {"1/4", "1/3", "1/2", "1/2.8", "1/2.7", "1/1.8"});
        measureOrName("%.2f", 0.3, 30, {"man", "car", "building"});
        std::snprintf(cell, sizeof cell, random() % 5 == 0 ? "%.0fft" : "%.1f", uniform(1, 2000));
        text += cell;
        const bool en2014 = random() % 3 == 0;
        const int size = int(random() % 10);
        switch (size) {
        case 0:
            text += ",,";
            text += pick({"5", "10", "50", "120", "33.3"});
            text += ',';
            break;
        case 1:
            text += ",,,";
            text += en2014 ? pick({"Detect", "Observe", "Recognise", "Identify"})
                           : pick({"Outline", "Discern", "Perceive", "Characterise", "Validate"});
            break;
        default: text += ',' + std::to_string(40 + random() % 1961) + ",,"; break;
        }
        text += ',';
        text += pick({"720x576", "1280x720", "1920x1080", "2560x1440", "2688x1520", "3840x2160", ""});
        text += en2014 ? ",en2014," : ",iec2025,";
        text += pick({"metric", "imperial", ""});
        // A level's zoom is found with the main window's lens: no lens of its own.
        const int lens = size == 1 ? 3 : int(random() % 6);
        if (lens == 0) {
            std::snprintf(cell, sizeof cell, ",%.1f,", uniform(2.8, 50));
            text += cell;
        } else if (lens == 1) {
            text += pick({",2.8-12,", ",5-50,"});
        } else if (lens == 2) {
            std::snprintf(cell, sizeof cell, ",,%.0f", uniform(20, 120));
            text += cell;
        } else {
            text += ",,";
        }
        text += '\n';
    }
    return text;
}

int openInput(const char* path) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) {
        std::perror(path);
        std::exit(1);
    }
    return fd;
}

// Every field read and written again, as the batch reads and writes its rows.
long plainReadAndWrite(const char* path) {
    const int in = openInput(path);
    const int devNull = ::open("/dev/null", O_WRONLY);
    long rows = 0;
    {
        CsvReader reader(in);
        OutputStream out(devNull);
        while (reader.next() == CsvReader::Status::Record) {
            appendRecord(out.buffer(), reader.fields());
            out.flushIfFull();
            ++rows;
        }
    }
    ::close(in);
    ::close(devNull);
    return rows - 1; // the header
}

// The batch's own result rows, split into their fields, for the second plain pass.
std::vector<std::vector<std::string>> resultRows(const char* path, std::size_t count) {
    std::string csv;
    {
        const int in = openInput(path);
        CsvReader reader(in);
        OutputStream out(csv);
        OutputStream err(STDERR_FILENO);
        Options options;
        options.batch = true;
        runBatch(reader, options, out, err);
        ::close(in);
    }
    std::vector<std::vector<std::string>> rows;
    CsvReader reader(csv);
    reader.next(); // the header
    while (rows.size() < count && reader.next() == CsvReader::Status::Record)
        rows.emplace_back(reader.fields().begin(), reader.fields().end());
    return rows;
}

long readAndWriteResults(const char* path, const std::vector<std::vector<std::string>>& results) {
    const int in = openInput(path);
    const int devNull = ::open("/dev/null", O_WRONLY);
    long rows = 0;
    {
        CsvReader reader(in);
        OutputStream out(devNull);
        while (reader.next() == CsvReader::Status::Record) {
            appendRecord(out.buffer(), results[static_cast<std::size_t>(rows) % results.size()]);
            out.flushIfFull();
            ++rows;
        }
    }
    ::close(in);
    ::close(devNull);
    return rows;
}

long batch(const char* path) {
    const int in = openInput(path);
    const int devNull = ::open("/dev/null", O_WRONLY);
    int status;
    {
        CsvReader reader(in);
        OutputStream out(devNull);
        OutputStream err(STDERR_FILENO);
        Options options;
        options.batch = true;
        status = runBatch(reader, options, out, err);
    }
    ::close(in);
    ::close(devNull);
    if (status != 0) {
        std::fprintf(stderr, "the batch ended with status %d\n", status);
        std::exit(1);
    }
    return 0;
}

template <typename F>
double medianSeconds(int runs, F&& f) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    char path[] = "/tmp/batch_bench_XXXXXX";
    const int fd = ::mkstemp(path);
    const std::string text = makeRows(rows);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::perror("batch_bench");
        return 1;
    }
    ::close(fd);
    if (plainReadAndWrite(path) != rows) {
        std::fprintf(stderr, "the plain pass did not read %ld rows\n", rows);
        return 1;
    }

    const auto results = resultRows(path, 4096);
    const double plain = medianSeconds(runs, [&] { plainReadAndWrite(path); });
    const double plainResults = medianSeconds(runs, [&] { readAndWriteResults(path, results); });
    const double calc = medianSeconds(runs, [&] { batch(path); });
    ::unlink(path);
    std::printf("%ld rows (%.1f MB), median of %d runs\n", rows, text.size() / 1e6, runs);
    std::printf("plain CSV read-and-write of the rows:       %10.0f rows/s\n", rows / plain);
    std::printf("plain CSV read, write of result-size rows:  %10.0f rows/s\n", rows / plainResults);
    std::printf("batch mode:                                 %10.0f rows/s\n", rows / calc);
    std::printf("ratio to the plain read-and-write:          %10.2f\n", calc / plain);
    std::printf("ratio to the read and result-size write:    %10.2f\n", calc / plainResults);
    return 0;
}
