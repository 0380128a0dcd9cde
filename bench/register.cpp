// Shared-register figures with a million programmings in a throwaway PostgreSQL cluster:
// the duplicate-ID lookup before a write, writing one programming, and the Reports page's
// paged "All stations" view (open, one search keystroke). Then a load run: 8 stations, each a
// process of its own, programming at once for a minute and racing for the same IDs. Then the
// local database page with 100,000 records (bench_records).
// bench_register [--rows N] [--register URL] [--load-seconds S] [--skip-local]
#include "pgcluster.h"

#include "config/configtables.h"
#include "config/datablockcodec.h"
#include "config/epirbconfig.h"
#include "records/registerquerymodel.h"
#include "records/sharedregister.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <sys/resource.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kLocalLimitGiB = 6;

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void report(const char *what, double ms, double targetMs)
{
    std::printf("%-34s %8.2f ms   target <= %6.0f ms%s\n", what, ms, targetMs, ms <= targetMs ? "" : "   (over)");
    std::fflush(stdout);
}

void percentiles(const char *what, std::vector<double> samples, double targetP99)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&samples](double p) { return samples[std::min(samples.size() - 1, size_t(p * double(samples.size())))]; };
    if (targetP99 <= 0) {
        std::printf("%-34s p50 %6.2f  p99 %6.2f  max %6.2f ms\n", what, at(0.50), at(0.99), samples.back());
        std::fflush(stdout);
        return;
    }
    std::printf("%-34s p50 %6.2f  p99 %6.2f  max %6.2f ms   target p99 <= %4.0f ms%s\n", what, at(0.50), at(0.99),
                samples.back(), targetP99, at(0.99) <= targetP99 ? "" : "   (over)");
    std::fflush(stdout);
}

bool exec(const QString &connection, const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql.left(200)), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

constexpr int kStations = 8;
// A new ID every this many milliseconds that every station tries to take at once.
constexpr int kRaceSlotMs = 200;

void loadBeacon(EpirbConfig &plb, int station, int counter, const QString &mmsi)
{
    plb.setBeaconType(ConfigTables::E_SkuaP5);
    plb.setSerial(QStringLiteral("L%1-%2").arg(station).arg(counter));
    plb.setProtocolId(ConfigTables::E_RlsUserMmsiPlb);
    plb.setCountryCode(257);
    plb.setMmsi(mmsi);
    plb.setOwnerName(QStringLiteral("Load owner %1 %2").arg(station).arg(counter));
    plb.setProgStation(QStringLiteral("Load %1").arg(station));
    plb.setProgOperator(QStringLiteral("Load"));
    plb.setProgDate(QDate(2026, 12, 11));
    plb.calculateCsMsg();
}

// One station of the load run: until the end, a programming (reserve, then record) of an ID
// of its own, or of the race slot's ID when it has not tried that one yet. Prints what it did.
int loadStation(const QString &url, int station, qint64 startMs, qint64 endMs)
{
    QString error;
    SharedRegister reg(SharedRegister::Connection::parse(url, &error));
    if (!error.isEmpty() || !reg.open()) {
        std::fprintf(stderr, "station %d: %s\n", station, qPrintable(error.isEmpty() ? reg.lastError() : error));
        return 1;
    }
    while (QDateTime::currentMSecsSinceEpoch() < startMs)
        QThread::msleep(1);
    int counter = 0;
    int lastRace = -1;
    int programmed = 0;
    int lost = 0;
    QStringList won;
    QStringList lostTo;
    std::vector<double> samples;
    for (qint64 now = startMs; now < endMs; now = QDateTime::currentMSecsSinceEpoch()) {
        const int slot = int((now - startMs) / kRaceSlotMs);
        const bool race = slot != lastRace;
        lastRace = slot;
        ++counter;
        // Six digits of MMSI: each station has 100,000 IDs of its own, the races 100,000 more.
        if (counter >= 100000 || slot >= 100000)
            break;
        const QString mmsi = QString::number(race ? 900000 + slot : 100000 * (station + 1) + counter);
        EpirbConfig plb(nullptr);
        loadBeacon(plb, station, counter, mmsi);
        QList<SharedRegister::Entry> others;
        QElapsedTimer t;
        t.start();
        if (!reg.claim(plb.epirbHexMsg(), plb.beaconType(), plb.beaconSerial(), plb.progStation(), plb.progOperator(),
                       &others)) {
            std::fprintf(stderr, "station %d claim: %s\n", station, qPrintable(reg.lastError()));
            return 1;
        }
        if (!others.isEmpty()) {
            if (!race) {
                const SharedRegister::Entry &o = others.first();
                std::fprintf(stderr, "station %d: its own ID %s (PLB %s) is %s by PLB %s of %s\n", station,
                             qPrintable(plb.epirbHexMsg()), qPrintable(plb.beaconSerial()),
                             o.claimOnly ? "reserved" : "carried", qPrintable(o.serial), qPrintable(o.station));
                return 1;
            }
            ++lost;
            const SharedRegister::Entry &o = others.first();
            lostTo << QStringLiteral("%1:%2@%3%4").arg(slot).arg(o.serial, o.station.simplified().remove(QLatin1Char(' ')),
                                                       o.claimOnly ? QStringLiteral("(reserved)") : QString());
            continue;
        }
        int sent = 0;
        QList<SharedRegister::Twin> twins;
        if (!reg.send({ &plb }, &sent, nullptr, &twins) || sent != 1 || !twins.isEmpty()) {
            std::fprintf(stderr, "station %d send (%d sent, %d twins): %s\n", station, sent, int(twins.size()),
                         qPrintable(reg.lastError()));
            return 1;
        }
        samples.push_back(msSince(t));
        ++programmed;
        if (race)
            won << QString::number(slot);
    }
    QStringList times;
    for (double ms : samples)
        times << QString::number(ms, 'f', 2);
    std::printf("programmed %d\nlost %d\nraced %d\nwon %s\nlostto %s\ntimes %s\n", programmed, lost, lastRace + 1,
                qPrintable(won.join(QLatin1Char(' '))), qPrintable(lostTo.join(QLatin1Char(' '))),
                qPrintable(times.join(QLatin1Char(' '))));
    return 0;
}

// 8 stations at once; then the register is asked whether each programming is there once and
// each raced ID has exactly one beacon.
bool loadRun(SharedRegister &reg, const QString &url, int seconds)
{
    std::printf("\nload run: %d stations (processes) programming at once for %d s, racing for a new ID every %d ms\n",
                kStations, seconds, kRaceSlotMs);
    std::fflush(stdout);
    // The cluster outlives a run: the rows of the last load run go first, or its IDs would be taken.
    for (const char *sql : { "DELETE FROM public.quorvik_claims WHERE station LIKE 'Load %'",
                             "DELETE FROM public.quorvik_carriers WHERE station LIKE 'Load %'",
                             "DELETE FROM public.quorvik_beacons WHERE station LIKE 'Load %'" }) {
        if (!exec(reg.connectionName(), QString::fromLatin1(sql)))
            return false;
    }
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 2000;
    const qint64 end = start + qint64(seconds) * 1000;
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int i = 0; i < kStations; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 { QStringLiteral("--station"), url, QString::number(i), QString::number(start), QString::number(end) });
        stations.push_back(std::move(p));
    }
    int programmed = 0;
    int lost = 0;
    int raced = 0;
    QSet<QString> won;
    int wonTwice = 0;
    QStringList lostTo; // slot:serial@station of the beacon a station lost the race to
    std::vector<double> samples;
    bool ok = true;
    for (auto &p : stations) {
        if (!p->waitForFinished(qint64(seconds) * 1000 + 120000) || p->exitCode() != 0) {
            std::fprintf(stderr, "a station failed: %s\n", p->readAllStandardError().constData());
            ok = false;
            continue;
        }
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            QList<QByteArray> f = line.split(' ');
            f.removeAll(QByteArray());
            if (f.value(0) == "programmed")
                programmed += f.value(1).toInt();
            else if (f.value(0) == "lost")
                lost += f.value(1).toInt();
            else if (f.value(0) == "raced")
                raced = std::max(raced, f.value(1).toInt());
            else if (f.value(0) == "won")
                for (int i = 1; i < f.size(); ++i)
                    wonTwice += won.contains(QString::fromLatin1(f[i])) ? 1 : (won.insert(QString::fromLatin1(f[i])), 0);
            else if (f.value(0) == "lostto")
                for (int i = 1; i < f.size(); ++i)
                    lostTo.append(QString::fromLatin1(f[i]));
            else if (f.value(0) == "times")
                for (int i = 1; i < f.size(); ++i)
                    samples.push_back(f[i].toDouble());
        }
    }
    if (!ok || samples.empty())
        return false;
    QSqlQuery q(QSqlDatabase::database(reg.connectionName(), false));
    if (!q.exec(QStringLiteral("SELECT count(*), count(DISTINCT programming_key), count(DISTINCT hex_id), "
                               "count(*) FILTER (WHERE duplicate_reason <> '') "
                               "FROM public.quorvik_beacons WHERE station LIKE 'Load %'"))
        || !q.next()) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return false;
    }
    const int rowsThere = q.value(0).toInt();
    const int keys = q.value(1).toInt();
    const int ids = q.value(2).toInt();
    const int marked = q.value(3).toInt();
    std::printf("  programmings: %d (%.0f per second); rows in the register: %d, distinct %d, IDs %d, marked duplicate %d\n",
                programmed, double(programmed) / seconds, rowsThere, keys, ids, marked);
    // Eight processes share this machine's cores with the server: no target, the figure shows the contention.
    percentiles("load: reserve + record, 8 stations", samples, 0);
    const bool once = rowsThere == programmed && keys == programmed && ids == programmed && marked == 0;
    // A slot no station came to (every one busy for all of it) was not raced for.
    QSet<QString> tried = won;
    for (const QString &l : std::as_const(lostTo))
        tried.insert(l.section(QLatin1Char(':'), 0, 0));
    const bool oneWinner = wonTwice == 0 && won.size() == tried.size();
    std::printf("  races: %d of %d new IDs raced for, %d won, %d won twice, %d lost\n", int(tried.size()), raced,
                int(won.size()), wonTwice, lost);
    for (const QString &slot : std::as_const(tried)) {
        if (!won.contains(slot))
            std::printf("  raced ID %s has no winner; lost to: %s\n", qPrintable(slot),
                        qPrintable(lostTo.filter(QRegularExpression(QLatin1Char('^') + slot + QLatin1Char(':')))
                                       .join(QLatin1Char(' '))));
    }
    std::printf("  every programming in the register once: %s; every race with exactly one winner: %s\n",
                once ? "yes" : "NO", oneWinner ? "yes" : "NO");
    return once && oneWinner;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--station") && args.size() == 5)
        return loadStation(args[1], args[2].toInt(), args[3].toLongLong(), args[4].toLongLong());
    int rows = 1000000;
    QString url;
    bool local = true;
    int loadSeconds = 60;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--rows") && !args.isEmpty())
            rows = std::max(1000, args.takeFirst().toInt());
        else if (a == QLatin1String("--register") && !args.isEmpty())
            url = args.takeFirst();
        else if (a == QLatin1String("--skip-local"))
            local = false;
        else if (a == QLatin1String("--load-seconds") && !args.isEmpty())
            loadSeconds = std::max(1, args.takeFirst().toInt());
        else {
            std::fprintf(stderr, "usage: bench_register [--rows N] [--register URL] [--load-seconds S] [--skip-local]\n");
            return 2;
        }
    }

    std::unique_ptr<PgCluster> cluster;
    if (url.isEmpty()) {
        cluster = std::make_unique<PgCluster>();
        // Figures with the server writing to disk as a workshop's would.
        cluster->setDurable(true);
        if (!cluster->create()) {
            std::fprintf(stderr, "no throwaway cluster: %s\n", qPrintable(cluster->why()));
            return 1;
        }
        const QString error = cluster->exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE register"));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        url = cluster->url(QStringLiteral("register"));
    }
    QString error;
    const SharedRegister::Connection where = SharedRegister::Connection::parse(url, &error);
    SharedRegister reg(where);
    if (!error.isEmpty() || !reg.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(error.isEmpty() ? reg.lastError() : error));
        return 1;
    }

    // A programmed PLB as the template of every row and of the timed writes.
    EpirbConfig plb(nullptr);
    plb.setBeaconType(ConfigTables::E_SkuaP5);
    plb.setSerial(QStringLiteral("1"));
    plb.setProtocolId(ConfigTables::E_UserSerialPlb);
    plb.setCountryCode(257);
    plb.setOwnerName(QStringLiteral("Owner of a personal locator beacon"));
    plb.setOwnerAddress(QStringLiteral("Harbour street 12, 5003 Bergen"));
    plb.setProgStation(QStringLiteral("Bench W"));
    plb.setProgOperator(QStringLiteral("Bench"));
    plb.setProgDate(QDate(2026, 12, 9));
    plb.setBatteryExpiry(QDateTime(QDate(2031, 6, 1), QTime(0, 0)));
    plb.calculateCsMsg();
    const QString block = QString::fromLatin1(encodeDataBlock(plb).toHex());

    const qint64 present = reg.count();
    if (present < rows) {
        std::printf("filling the register to %d rows...\n", rows);
        std::fflush(stdout);
        QElapsedTimer fill;
        fill.start();
        const QString sql = QStringLiteral(
            "INSERT INTO public.quorvik_beacons (programming_key, hex_id, model, serial, protocol, country, owner_name, "
            "owner_address, station, operator, prog_date, data_block, recorded_at) "
            "SELECT 'bench-' || g, upper(substr(md5(g::text), 1, 15)), 13, (100000 + g)::text, 15, 257, "
            "'Owner ' || g, 'Harbour street ' || (g % 500), 'Bench ' || (g % 8), 'Op ' || (g % 20), "
            "date '2020-01-01' + (g % 2500), decode('%1', 'hex'), now() - (g || ' seconds')::interval "
            "FROM generate_series(%2, %3) g ON CONFLICT DO NOTHING")
                                .arg(block)
                                .arg(present + 1)
                                .arg(rows);
        // Filling takes longer than any statement of the program may.
        if (!exec(reg.connectionName(), QStringLiteral("SET statement_timeout = 0")) || !exec(reg.connectionName(), sql)
            || !exec(reg.connectionName(), QStringLiteral("ANALYZE public.quorvik_beacons")))
            return 1;
        std::printf("  filled in %.1f s\n", msSince(fill) / 1000.0);
    }
    std::printf("register bench, %lld rows\n", reg.count());

    // The guard's lookup: half of the IDs are carried by a beacon in the register, half are new
    // (and get reserved).
    QRandomGenerator random(406);
    std::vector<double> lookups;
    for (int i = 0; i < 1000; ++i) {
        const int g = 1 + int(random.bounded(rows));
        const QString existing = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(g), QCryptographicHash::Md5).toHex().left(15).toUpper());
        const QString hex = i % 2 ? existing : QStringLiteral("B%1").arg(quint64(random.generate64() % 100000000000000ULL), 14, 10, QLatin1Char('0'));
        QList<SharedRegister::Entry> others;
        QElapsedTimer t;
        t.start();
        if (!reg.claim(hex, 13, QStringLiteral("999%1").arg(i), QStringLiteral("Bench W"), QStringLiteral("Bench"), &others)) {
            std::fprintf(stderr, "%s\n", qPrintable(reg.lastError()));
            return 1;
        }
        lookups.push_back(msSince(t));
    }
    percentiles("duplicate lookup (claim)", lookups, 5);

    std::vector<double> writes;
    for (int i = 0; i < 1000; ++i) {
        plb.setOwnerName(QStringLiteral("Timed write %1 %2").arg(i).arg(QDateTime::currentMSecsSinceEpoch()));
        int sent = 0;
        QElapsedTimer t;
        t.start();
        if (!reg.send({ &plb }, &sent) || sent != 1) {
            std::fprintf(stderr, "write %d: %s\n", i, qPrintable(reg.lastError()));
            return 1;
        }
        writes.push_back(msSince(t));
    }
    percentiles("record write (one transaction)", writes, 10);

    {
        QElapsedTimer t;
        t.start();
        RegisterQueryModel all(where, nullptr);
        // Each figure runs from the question to the page in the model, as the window sees it.
        const auto page = [&all](const std::function<void()> &ask) {
            QElapsedTimer t;
            QEventLoop loop;
            const auto c = QObject::connect(&all, &RegisterQueryModel::pageLoaded, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            t.start();
            ask();
            loop.exec();
            QObject::disconnect(c);
            return msSince(t);
        };
        report("\"All stations\" open (first page)", page([&all] { all.reload(); }), 200);
        std::printf("  rows on the first page: %d\n", all.rowCount());
        page([&all] { all.setSearch(QStringLiteral("4A")); all.reload(); });
        // The pause after the last key is the window's choice, not the register's: left out.
        report("search keystroke (\"4A\" -> \"4A1\")", page([&all] { all.setSearch(QStringLiteral("4A1")); all.reload(); }), 50);
        std::printf("  rows on the first page: %d\n", all.rowCount());
        report("search keystroke (owner name)", page([&all] { all.setSearch(QStringLiteral("owner 12345")); all.reload(); }), 50);
        report("\"This station\" open", page([&all] { all.setStation(QStringLiteral("Bench 3")); }), 200);
        report("sort by serial", page([&all] { all.sortBy(RegisterQueryModel::BySerial, true); }), 500);
        // Deep in the whole register: the tenth page of every station's rows.
        all.setStation(QString());
        all.setSearch(QString());
        page([&all] { all.sortBy(RegisterQueryModel::ByRecorded, false); });
        for (int i = 0; i < 8 && all.canFetchMore(QModelIndex()); ++i)
            page([&all] { all.fetchNextPage(); });
        if (all.canFetchMore(QModelIndex()))
            report("next page (by key, 10th)", page([&all] { all.fetchNextPage(); }), 200);
        std::printf("  rows shown: %d\n", all.rowCount());
        if (!all.error().isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(all.error()));
    }
    // Only on the bench's own cluster: the run clears its rows from earlier runs first.
    const bool loadOk = !cluster || loadRun(reg, url, loadSeconds);
    if (!cluster)
        std::printf("\nload run left out: it runs on the bench's own cluster only\n");
    reg.close();
    if (!loadOk)
        return 1;

    if (!local)
        return 0;
    std::printf("\nlocal database page, 100000 records (bench_records, at most %d GiB of address space)\n",
                kLocalLimitGiB);
    std::fflush(stdout);
    // The local figures have been seen to take all of a machine's memory at this size: the
    // child gets a ceiling, so that it fails alone and says so.
    QProcess records;
    records.setProcessChannelMode(QProcess::ForwardedChannels);
    records.setChildProcessModifier([] {
        const rlim_t bytes = rlim_t(kLocalLimitGiB) << 30;
        const rlimit limit{ bytes, bytes };
        ::setrlimit(RLIMIT_AS, &limit);
    });
    records.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_records"), { QStringLiteral("100000") });
    if (!records.waitForFinished(-1) || records.exitStatus() != QProcess::NormalExit || records.exitCode() != 0) {
        std::printf("local database bench did not finish (exit %d%s): over the memory ceiling or failed\n",
                    records.exitCode(), records.exitStatus() == QProcess::CrashExit ? ", crashed" : "");
        return 1;
    }
    return 0;
}
