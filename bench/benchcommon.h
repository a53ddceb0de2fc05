#pragma once
#include <QString>
#include <QStringList>
#include <QList>

namespace bench {

struct Options {
    int items = 20000;
    int runs = 7;
    QString path;       // database file; empty: a cached file per item count
};

Options parseOptions(const QStringList &args);
double median(QList<double> v);
// A generated demo database for the options, reused between runs of the tool.
QString demoDatabase(const Options &o, double *generateMs = nullptr);
void print(const QString &name, const QStringList &fields);

int generate(const Options &o);
int lookup(const Options &o);

} // namespace bench
