// The shared register against a real PostgreSQL server: stations are quorvik-cli processes
// programming simulated beacons, each with its own settings and local database.
#include "pgcluster.h"

#include "config/datablockcodec.h"
#include "config/epirbconfig.h"
#include "records/databaseifc.h"
#include "records/registeroutbox.h"
#include "records/registerquerymodel.h"
#include "records/sharedregister.h"
#include "beaconsimulator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

struct CliResult
{
    int code = -1;
    QJsonObject json;
    QByteArray out;
    QByteArray err;
};

// One programming station: its own home (settings, local database) and beacon on a pty.
class Station
{
public:
    Station(const QString &name, const QString &service = QString())
        : m_name(name)
    {
        QSettings settings(m_home.filePath(QStringLiteral("config/Aldmar/Quorvik PLB.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ProgStation"), name);
        settings.setValue(QStringLiteral("Operator"), QStringLiteral("Op ") + name.right(1));
        if (!service.isEmpty()) {
            settings.setValue(QStringLiteral("Register/Enabled"), true);
            settings.setValue(QStringLiteral("Register/Service"), service);
        }
        settings.sync();
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_home.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    }
    ~Station() { stopBeacon(); }

    QProcessEnvironment &env() { return m_env; }
    QString device() const { return m_device; }

    // A factory-fresh beacon with this serial on a new pty; its device path.
    QString startBeacon(int serial)
    {
        stopBeacon();
        m_sim = std::make_unique<QProcess>();
        m_sim->start(QStringLiteral(QUORVIK_BIN_DIR "/quorvik-beacon-sim"),
                     { QStringLiteral("--serial"), QString::number(serial), QStringLiteral("--baud"),
                       QStringLiteral("0"), QStringLiteral("--resync-ms"), QStringLiteral("1000"),
                       QStringLiteral("--sync-interval"), QStringLiteral("500") });
        if (!m_sim->waitForReadyRead(10000))
            return QString();
        m_device = QString::fromLocal8Bit(m_sim->readLine()).trimmed();
        return m_device;
    }
    void stopBeacon()
    {
        if (m_sim) {
            m_sim->terminate();
            m_sim->waitForFinished(5000);
            m_sim.reset();
        }
    }

    QProcess *startCli(const QStringList &args)
    {
        auto *p = new QProcess;
        p->setProcessEnvironment(m_env);
        p->start(QStringLiteral(QUORVIK_BIN_DIR "/quorvik-cli"), args);
        return p;
    }
    static CliResult finish(QProcess *p)
    {
        std::unique_ptr<QProcess> owned(p);
        CliResult r;
        if (!p->waitForFinished(90000)) {
            p->kill();
            p->waitForFinished();
            r.err = "did not finish";
            return r;
        }
        r.out = p->readAllStandardOutput();
        r.err = p->readAllStandardError();
        r.json = QJsonDocument::fromJson(r.out).object();
        r.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        return r;
    }
    CliResult cli(const QStringList &args) { return finish(startCli(args)); }

    QStringList programArgs(int serial, const QStringList &identity, const QStringList &extra = {}) const
    {
        return QStringList{ QStringLiteral("program"), QStringLiteral("--port"), m_device, QStringLiteral("--serial"),
                            QString::number(serial), QStringLiteral("--country"), QStringLiteral("211") }
            + identity + extra;
    }
    CliResult program(int serial, const QStringList &identity, const QStringList &extra = {})
    {
        return cli(programArgs(serial, identity, extra));
    }

private:
    QString m_name;
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_sim;
    QString m_device;
};

const QStringList kSerialIdentity{ QStringLiteral("--protocol"), QStringLiteral("15") };
QStringList mmsiIdentity(const QString &mmsi)
{
    return { QStringLiteral("--protocol"), QStringLiteral("20"), QStringLiteral("--mmsi"), mmsi };
}

QString describe(const CliResult &r)
{
    // The test log cuts long messages: the end of stderr says why the run stopped.
    const QString err = QString::fromUtf8(r.err);
    return QStringLiteral("exit %1\nstdout: %2\nstderr (end): %3")
        .arg(r.code)
        .arg(QString::fromUtf8(r.out).left(300), err.right(600));
}

} // namespace

class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void twoStationsShareOneRegister();
    void registerLostMidRunLosesNothingAndSendsOnce();
    void failedWriteAndReprogrammedBeaconFreeTheirIds();
    void simultaneousClaimsWarnExactlyOnce();
    void aProgrammingSentAgainKeepsOneRowAndIsFoundAsTyped();
    void aServerThatHangsIsACheckThatFailedWithItsReason();
    void allStationsPagesFollowEachOtherWhileOthersWrite();
    void aRowTheServerRefusesWaitsAndTheOthersGo();
    void aDuplicateMadeInAnOutageIsSaidWhenSent();
    void aRestoredCopyKeepsTheProgrammingsThatWait();
    void badCredentialsWrongHostAndNewerSchemaKeepTheRecord();

private:
    // Rows of the register for hexId: station -> owner names, in order of recording.
    QList<QPair<QString, QString>> rows(const QString &hexId);
    QString column(const QString &hexId, const QString &station, const QString &name);
    QString scalar(const QString &sql, const QString &hexId);

    std::unique_ptr<PgCluster> m_cluster;
};

void TestRegister::initTestCase()
{
    if (PgCluster::serverBin().isEmpty())
        QSKIP("PostgreSQL server binaries are not installed (/usr/lib/postgresql/*/bin): install the postgresql package");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("Qt's PostgreSQL driver is not installed: install libqt6sql6-psql");
    m_cluster = std::make_unique<PgCluster>();
    QVERIFY2(m_cluster->create(), qPrintable(m_cluster->why()));
    QCOMPARE(m_cluster->exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE register")), QString());
    QCOMPARE(m_cluster->exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE future")), QString());
    QVERIFY(m_cluster->addService(QStringLiteral("shop"), QStringLiteral("register")));
}

// A test that fails while the server is stopped must not fail the ones after it.
void TestRegister::init()
{
    if (m_cluster)
        QVERIFY2(m_cluster->start(), qPrintable(m_cluster->why()));
}

void TestRegister::cleanupTestCase()
{
    if (m_cluster)
        QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->why()));
    m_cluster.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
}

QList<QPair<QString, QString>> TestRegister::rows(const QString &hexId)
{
    // Opened for each look: the server is stopped and started under the tests.
    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("probe"))
        ? QSqlDatabase::database(QStringLiteral("probe"), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("probe"));
    db.close();
    db.setHostName(m_cluster->socketDir());
    db.setPort(m_cluster->port());
    db.setDatabaseName(QStringLiteral("register"));
    db.setUserName(QLatin1String(PgCluster::kUser));
    QList<QPair<QString, QString>> result;
    if (!db.open()) {
        qWarning() << db.lastError().text();
        return result;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT station, owner_name FROM quorvik_beacons WHERE hex_id = ? ORDER BY id"));
    q.addBindValue(hexId);
    if (!q.exec())
        qWarning() << q.lastError().text();
    while (q.next())
        result.append({ q.value(0).toString(), q.value(1).toString() });
    return result;
}

QString TestRegister::column(const QString &hexId, const QString &station, const QString &name)
{
    rows(hexId); // opens the probe connection
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("probe")));
    q.prepare(QStringLiteral("SELECT %1 FROM quorvik_beacons WHERE hex_id = ? AND station = ? ORDER BY id DESC LIMIT 1")
                  .arg(name));
    q.addBindValue(hexId);
    q.addBindValue(station);
    if (!q.exec() || !q.next())
        return QStringLiteral("<none>");
    const QVariant v = q.value(0);
    return v.typeId() == QMetaType::QByteArray ? QString::number(v.toByteArray().size()) : v.toString();
}

QString TestRegister::scalar(const QString &sql, const QString &hexId)
{
    rows(hexId); // opens the probe connection
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("probe")));
    q.prepare(sql);
    q.addBindValue(hexId);
    if (!q.exec() || !q.next())
        return QStringLiteral("<none> ") + q.lastError().text();
    return q.value(0).toString();
}

void TestRegister::twoStationsShareOneRegister()
{
    // A through the service in its settings, B through an address given for the run.
    Station a(QStringLiteral("Bench A"), QStringLiteral("shop"));
    Station b(QStringLiteral("Bench B"));
    const QStringList viaB{ QStringLiteral("--register"), m_cluster->url(QStringLiteral("register")) };
    QVERIFY(!a.startBeacon(1001).isEmpty());
    QVERIFY(!b.startBeacon(2002).isEmpty());

    CliResult r = a.program(1001, kSerialIdentity);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("registerStatus")).toString(), QStringLiteral("Register: connected"));
    const QString hexA = r.json.value(QStringLiteral("hexId")).toString();
    r = b.program(2002, kSerialIdentity, viaB);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("registerStatus")).toString(), QStringLiteral("Register: connected"));
    const QString hexB = r.json.value(QStringLiteral("hexId")).toString();
    QVERIFY(hexA != hexB && hexA.size() == 15);

    QCOMPARE(rows(hexA), (QList<QPair<QString, QString>>{ { QStringLiteral("Bench A"), QString() } }));
    QCOMPARE(rows(hexB), (QList<QPair<QString, QString>>{ { QStringLiteral("Bench B"), QString() } }));
    QCOMPARE(column(hexA, QStringLiteral("Bench A"), QStringLiteral("serial")), QStringLiteral("1001"));
    QCOMPARE(column(hexA, QStringLiteral("Bench A"), QStringLiteral("operator")), QStringLiteral("Op A"));
    QCOMPARE(column(hexA, QStringLiteral("Bench A"), QStringLiteral("data_block")), QStringLiteral("192"));

    // Station B sees A's beacon: none of its own carries the ID.
    r = b.cli(QStringList{ QStringLiteral("db"), QStringLiteral("who"), hexA.toLower() } + viaB);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("local")).toArray().size(), 0);
    const QJsonArray seen = r.json.value(QStringLiteral("register")).toArray();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).toObject().value(QStringLiteral("station")).toString(), QStringLiteral("Bench A"));
    QCOMPARE(seen.at(0).toObject().value(QStringLiteral("beaconSerial")).toString(), QStringLiteral("1001"));

    // One MMSI on two beacons at two stations: the second station is told who has it, and
    // writes it only with a reason, which the register keeps.
    r = a.program(1001, mmsiIdentity(QStringLiteral("123456")));
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexM = r.json.value(QStringLiteral("hexId")).toString();
    r = b.program(2002, mmsiIdentity(QStringLiteral("123456")), viaB);
    QVERIFY2(r.code == 4, qPrintable(describe(r)));
    QVERIFY2(r.err.contains("1001") && r.err.contains("Bench A") && r.err.contains("shared register"),
             qPrintable(describe(r)));
    QCOMPARE(rows(hexM).size(), 1);
    // The station whose beacon holds the ID programs it again without a question.
    r = a.program(1001, mmsiIdentity(QStringLiteral("123456")), { QStringLiteral("--owner-name"), QStringLiteral("Again") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(rows(hexM).size(), 2);
    r = b.program(2002, mmsiIdentity(QStringLiteral("123456")),
                  viaB + QStringList{ QStringLiteral("--allow-duplicate"), QStringLiteral("Replacement unit") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("hexId")).toString(), hexM);
    // Recorded with its reason, and both rows name the other beacon.
    QCOMPARE(column(hexM, QStringLiteral("Bench B"), QStringLiteral("duplicate_reason")),
             QStringLiteral("Replacement unit; Found in the register: PLB 1001 of Bench A carries this hex ID too"));
    QCOMPARE(column(hexM, QStringLiteral("Bench A"), QStringLiteral("duplicate_reason")),
             QStringLiteral("Found in the register: PLB 2002 of Bench B was programmed with this hex ID too"));
    r = a.cli({ QStringLiteral("db"), QStringLiteral("who"), hexM });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("beacons")).toInt(), 2);
    QCOMPARE(r.json.value(QStringLiteral("local")).toArray().size(), 1);
    QCOMPARE(rows(hexM).size(), 3);

    // Two stations writing one fresh ID at the same moment: exactly one is stopped.
    const QStringList race = mmsiIdentity(QStringLiteral("654321"));
    QProcess *first = a.startCli(a.programArgs(1001, race));
    QProcess *second = b.startCli(b.programArgs(2002, race, viaB));
    const CliResult one = Station::finish(first);
    const CliResult two = Station::finish(second);
    QVERIFY2((one.code == 0 && two.code == 4) || (one.code == 4 && two.code == 0),
             qPrintable(describe(one) + QLatin1Char('\n') + describe(two)));
    const QString hexR = (one.code == 0 ? one : two).json.value(QStringLiteral("hexId")).toString();
    QCOMPARE(rows(hexR).size(), 1);
}

void TestRegister::registerLostMidRunLosesNothingAndSendsOnce()
{
    Station c(QStringLiteral("Bench C"), QStringLiteral("shop"));
    QVERIFY(!c.startBeacon(3003).isEmpty());
    CliResult r = c.program(3003, kSerialIdentity);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hex = r.json.value(QStringLiteral("hexId")).toString();
    QCOMPARE(rows(hex).size(), 1);

    // The server goes away between two programmings: the ID cannot be checked, so nothing is
    // written without a reason; with one, the beacon is programmed and kept locally.
    QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->why()));
    r = c.program(3003, kSerialIdentity, { QStringLiteral("--owner-name"), QStringLiteral("While Down") });
    QVERIFY2(r.code == 5, qPrintable(describe(r)));
    QVERIFY2(r.err.contains("The shared register cannot be reached: this ID was checked against this station only")
                 && r.err.contains("--allow-unchecked"),
             qPrintable(describe(r)));
    r = c.cli({ QStringLiteral("db"), QStringLiteral("who"), hex });
    QCOMPARE(r.json.value(QStringLiteral("local")).toArray().at(0).toObject().value(QStringLiteral("waiting")).toBool(),
             false);
    r = c.program(3003, kSerialIdentity,
                  { QStringLiteral("--owner-name"), QStringLiteral("While Down"), QStringLiteral("--allow-unchecked"),
                    QStringLiteral("Register outage, station log checked") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QVERIFY2(r.json.value(QStringLiteral("registerStatus")).toString().startsWith(QLatin1String("Register: cannot reach")),
             qPrintable(describe(r)));
    QVERIFY2(r.err.contains("the record waits in the database"), qPrintable(describe(r)));
    r = c.cli({ QStringLiteral("db"), QStringLiteral("who"), hex });
    const QJsonObject kept = r.json.value(QStringLiteral("local")).toArray().at(0).toObject();
    QCOMPARE(kept.value(QStringLiteral("waiting")).toBool(), true);
    QCOMPARE(kept.value(QStringLiteral("duplicateReason")).toString(), QStringLiteral("Register outage, station log checked"));
    // A production line never writes an ID it could not check.
    QVERIFY(!c.startBeacon(30035).isEmpty());
    {
        QTemporaryDir planDir;
        const QString plan = planDir.filePath(QStringLiteral("plan.csv"));
        QFile f(plan);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("serial,protocol,country,batteryexpiry\n30035,15,211,072031\n");
        f.close();
        std::unique_ptr<QProcess> produce(c.startCli({ QStringLiteral("produce"), QStringLiteral("--port"), c.device(),
                                                       QStringLiteral("--plan"), plan }));
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains("refused") && t.elapsed() < 60000 && produce->state() != QProcess::NotRunning) {
            produce->waitForReadyRead(200);
            out += produce->readAllStandardOutput();
        }
        // Ended as an operator ends it: a killed run can leave the port's lock file half
        // written, and the next program on that pty number is refused for half a minute.
        produce->terminate();
        if (!produce->waitForFinished(30000)) {
            produce->kill();
            produce->waitForFinished(5000);
        }
        out += produce->readAllStandardOutput();
        QVERIFY2(out.contains("refused") && out.contains("could not be checked"),
                 (out + produce->readAllStandardError()).constData());
    }
    QVERIFY(!c.startBeacon(3003).isEmpty());
    r = c.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QCOMPARE(r.code, 1);
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 1);

    // Back: sent once, however often it is asked to.
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->why()));
    r = c.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 1);
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 0);
    QCOMPARE(r.json.value(QStringLiteral("registerStatus")).toString(), QStringLiteral("Register: connected"));
    r = c.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 0);
    QCOMPARE(rows(hex).size(), 2);
    QCOMPARE(rows(hex).last().second, QStringLiteral("While Down"));

    // Lost again, and the beacon programmed twice meanwhile: the next run sends both
    // programmings that waited before its own.
    QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->why()));
    const QStringList outage{ QStringLiteral("--allow-unchecked"), QStringLiteral("Outage") };
    r = c.program(3003, kSerialIdentity, QStringList{ QStringLiteral("--owner-name"), QStringLiteral("Second Outage") } + outage);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    r = c.program(3003, kSerialIdentity, QStringList{ QStringLiteral("--owner-name"), QStringLiteral("Programmed Again") } + outage);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->why()));
    QVERIFY(!c.startBeacon(3004).isEmpty());
    r = c.program(3004, kSerialIdentity);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("registerStatus")).toString(), QStringLiteral("Register: connected"));
    const auto after = rows(hex);
    QCOMPARE(after.size(), 4);
    QCOMPARE(after.at(2).second, QStringLiteral("Second Outage"));
    QCOMPARE(after.at(3).second, QStringLiteral("Programmed Again"));
    QCOMPARE(rows(r.json.value(QStringLiteral("hexId")).toString()).size(), 1);
}

void TestRegister::failedWriteAndReprogrammedBeaconFreeTheirIds()
{
    Station e(QStringLiteral("Bench E"), QStringLiteral("shop"));
    Station f(QStringLiteral("Bench F"), QStringLiteral("shop"));
    QVERIFY(!e.startBeacon(5105).isEmpty());
    QVERIFY(!f.startBeacon(6106).isEmpty());
    const QString claimsOf = QStringLiteral("SELECT count(*) FROM quorvik_claims WHERE hex_id = ? AND expires_at >= now()");

    // A write that never happens (the beacon on the port is another one) reserves nothing
    // for longer than it lasts: the next beacon takes the ID without a question.
    CliResult r = e.cli(e.programArgs(9999, mmsiIdentity(QStringLiteral("211777"))));
    QVERIFY2(r.code != 0, qPrintable(describe(r)));
    r = f.program(6106, mmsiIdentity(QStringLiteral("211777")));
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexFailed = r.json.value(QStringLiteral("hexId")).toString();
    QCOMPARE(rows(hexFailed), (QList<QPair<QString, QString>>{ { QStringLiteral("Bench F"), QString() } }));
    QCOMPARE(scalar(claimsOf, hexFailed), QStringLiteral("0"));

    // A beacon programmed from X to Y frees X; its X row stays, formerly carried.
    r = e.program(5105, mmsiIdentity(QStringLiteral("211888")));
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexX = r.json.value(QStringLiteral("hexId")).toString();
    r = e.program(5105, mmsiIdentity(QStringLiteral("211999")));
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexY = r.json.value(QStringLiteral("hexId")).toString();
    QVERIFY(hexX != hexY);
    QCOMPARE(scalar(QStringLiteral("SELECT serial FROM quorvik_carriers WHERE hex_id = ?"), hexY), QStringLiteral("5105"));
    QVERIFY(scalar(QStringLiteral("SELECT serial FROM quorvik_carriers WHERE hex_id = ?"), hexX).startsWith("<none>"));
    r = f.program(6106, mmsiIdentity(QStringLiteral("211888")));
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("hexId")).toString(), hexX);
    QCOMPARE(scalar(QStringLiteral("SELECT serial FROM quorvik_carriers WHERE hex_id = ?"), hexX), QStringLiteral("6106"));
    r = f.cli({ QStringLiteral("db"), QStringLiteral("who"), hexX });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("beacons")).toInt(), 1);
    const QJsonArray seen = r.json.value(QStringLiteral("register")).toArray();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).toObject().value(QStringLiteral("beaconSerial")).toString(), QStringLiteral("5105"));
    QCOMPARE(seen.at(0).toObject().value(QStringLiteral("formerlyCarried")).toBool(), true);
    QCOMPARE(seen.at(1).toObject().value(QStringLiteral("beaconSerial")).toString(), QStringLiteral("6106"));
    QVERIFY(!seen.at(1).toObject().contains(QStringLiteral("formerlyCarried")));
    // Y is still E's: F is asked before taking it.
    r = f.program(6106, mmsiIdentity(QStringLiteral("211999")));
    QVERIFY2(r.code == 4 && r.err.contains("5105"), qPrintable(describe(r)));
}

void TestRegister::simultaneousClaimsWarnExactlyOnce()
{
    // Two connections ask for the same fresh ID at the same moment, many times over.
    QString error;
    const SharedRegister::Connection where = SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error);
    QCOMPARE(error, QString());
    constexpr int kRounds = 25;
    QSemaphore go[2];
    QSemaphore ready;
    std::atomic<int> told[kRounds] = {};
    std::atomic<int> failures{ 0 };
    auto station = [&](int which) {
        SharedRegister reg(where);
        if (!reg.open()) {
            failures += 1000;
            ready.release(kRounds);
            return;
        }
        for (int i = 0; i < kRounds; ++i) {
            ready.release();
            go[which].acquire();
            QList<SharedRegister::Entry> others;
            const QString hex = QStringLiteral("ADCE0%1").arg(i, 10, 10, QLatin1Char('0'));
            if (!reg.claim(hex, 13, QString::number(5000 + which), QStringLiteral("Race %1").arg(which),
                           QStringLiteral("Op"), &others))
                ++failures;
            else if (!others.isEmpty())
                ++told[i];
        }
    };
    std::thread one(station, 0);
    std::thread two(station, 1);
    for (int i = 0; i < kRounds; ++i) {
        ready.acquire(2);
        go[0].release();
        go[1].release();
    }
    one.join();
    two.join();
    QCOMPARE(failures.load(), 0);
    for (int i = 0; i < kRounds; ++i)
        QVERIFY2(told[i].load() == 1, qPrintable(QStringLiteral("round %1: %2 stations told").arg(i).arg(told[i].load())));

    // The beacon that holds an ID is not told about itself.
    SharedRegister again(where);
    QList<SharedRegister::Entry> five, six;
    QVERIFY2(again.claim(QStringLiteral("ADCE00000000000"), 13, QStringLiteral("5000"), QString(), QString(), &five),
             qPrintable(again.lastError()));
    QVERIFY(again.claim(QStringLiteral("ADCE00000000000"), 13, QStringLiteral("5001"), QString(), QString(), &six));
    QCOMPARE(five.size() + six.size(), 1);

    // A reservation whose station never ended its write expires; then the next beacon takes it.
    const QString stale = QStringLiteral("ADCE0FFFFFFFFFF");
    QList<SharedRegister::Entry> others;
    QVERIFY(again.claim(stale, 13, QStringLiteral("7001"), QStringLiteral("Dead"), QString(), &others));
    QVERIFY(others.isEmpty());
    QVERIFY(again.claim(stale, 13, QStringLiteral("7002"), QStringLiteral("Alive"), QString(), &others));
    QCOMPARE(others.size(), 1);
    QVERIFY(others.first().claimOnly);
    QCOMPARE(scalar(QStringLiteral("UPDATE quorvik_claims SET expires_at = now() - interval '1 second' "
                                   "WHERE hex_id = ? RETURNING serial"),
                    stale),
             QStringLiteral("7001"));
    QVERIFY(again.claim(stale, 13, QStringLiteral("7002"), QStringLiteral("Alive"), QString(), &others));
    QVERIFY(others.isEmpty());
    QVERIFY(again.claim(stale, 13, QStringLiteral("7001"), QStringLiteral("Dead"), QString(), &others));
    QCOMPARE(others.size(), 1);
    QCOMPARE(others.first().serial, QStringLiteral("7002"));
    // Given up: free for anyone.
    QVERIFY(again.release(stale, 13, QStringLiteral("7002")));
    QVERIFY(again.claim(stale, 13, QStringLiteral("7003"), QString(), QString(), &others));
    QVERIFY(others.isEmpty());
}

void TestRegister::aProgrammingSentAgainKeepsOneRowAndIsFoundAsTyped()
{
    QString error;
    SharedRegister reg(SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error));
    EpirbConfig record;
    QVERIFY(decodeDataBlock(BeaconSimulator::blankBlock(QStringLiteral("40501")), record));
    record.setProgStation(QStringLiteral("Bench N"));
    record.setAdditionalInfo(QStringLiteral("First note"));
    int sent = -1;
    QVERIFY2(reg.send({ &record }, &sent), qPrintable(reg.lastError()));
    QCOMPARE(sent, 1);
    // The server had it, but the station never heard so (the line went at the commit); the
    // note and reason were edited before it sent again.
    record.setAdditionalInfo(QStringLiteral("Edited note"));
    record.setDuplicateReason(QStringLiteral("Checked by phone"));
    QVERIFY2(reg.send({ &record }, &sent), qPrintable(reg.lastError()));
    QCOMPARE(sent, 0);
    const QString hex = record.epirbHexMsg();
    QCOMPARE(rows(hex).size(), 1);
    QCOMPARE(column(hex, QStringLiteral("Bench N"), QStringLiteral("note")), QStringLiteral("Edited note"));
    QCOMPARE(column(hex, QStringLiteral("Bench N"), QStringLiteral("duplicate_reason")), QStringLiteral("Checked by phone"));

    // "All stations" searched as the technician types: the register is asked once the keys pause.
    EpirbConfig neighbour;
    QVERIFY(decodeDataBlock(BeaconSimulator::blankBlock(QStringLiteral("40601")), neighbour));
    QVERIFY2(reg.send({ &neighbour }, &sent), qPrintable(reg.lastError()));
    RegisterQueryModel all(SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error), nullptr);
    QSignalSpy pages(&all, &RegisterQueryModel::pageLoaded);
    all.reload();
    QTRY_COMPARE(pages.size(), 1);
    QVERIFY2(pages.takeFirst().at(0).toBool(), qPrintable(all.error()));
    const int everyone = all.rowCount();
    QVERIFY(everyone > 1);
    for (const char *typed : { "4", "40", "405", "4050", "40501" })
        all.setSearch(QString::fromLatin1(typed));
    QCOMPARE(all.rowCount(), everyone);
    QTRY_COMPARE(all.rowCount(), 1);
    QCOMPARE(pages.size(), 1); // one question for the whole word
    QCOMPARE(all.data(all.index(0, RegisterQueryModel::BeaconSerial), Qt::DisplayRole).toString(), QStringLiteral("40501"));
}

void TestRegister::aRestoredCopyKeepsTheProgrammingsThatWait()
{
    Station s(QStringLiteral("Bench K"), QStringLiteral("shop"));
    const QString dbFile = s.env().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Aldmar/Quorvik PLB/Quorvik.db");
    QVERIFY(!s.startBeacon(6201).isEmpty());
    CliResult r = s.program(6201, kSerialIdentity);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexOld = r.json.value(QStringLiteral("hexId")).toString();
    QCOMPARE(rows(hexOld).size(), 1);
    QTemporaryDir keep;
    const QString copy = keep.filePath(QStringLiteral("Quorvik-copy.db"));
    QVERIFY(QFile::copy(dbFile, copy));

    // During an outage: the same beacon programmed anew, and another one; both wait here.
    QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->why()));
    const QStringList unchecked{ QStringLiteral("--allow-unchecked"), QStringLiteral("Outage, checked by hand") };
    r = s.program(6201, kSerialIdentity, QStringList{ QStringLiteral("--owner-name"), QStringLiteral("Second Owner") } + unchecked);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QVERIFY(!s.startBeacon(6202).isEmpty());
    r = s.program(6202, kSerialIdentity, unchecked);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hexNew = r.json.value(QStringLiteral("hexId")).toString();

    // The copy from before has neither: putting it back must not take them from the register.
    r = s.cli({ QStringLiteral("db"), QStringLiteral("restore"), copy });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->why()));
    r = s.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 2);
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 0);
    QCOMPARE(rows(hexNew).size(), 1);
    const auto programmings = rows(hexOld);
    QCOMPARE(programmings.size(), 2);
    QCOMPARE(programmings.last().second, QStringLiteral("Second Owner"));
}

void TestRegister::aRowTheServerRefusesWaitsAndTheOthersGo()
{
    // A rule of the workshop's administrator the program does not know: one value refused.
    rows(QStringLiteral("-")); // opens the probe connection
    QSqlQuery admin(QSqlDatabase::database(QStringLiteral("probe")));
    QVERIFY2(admin.exec(QStringLiteral("ALTER TABLE public.quorvik_beacons ADD CONSTRAINT no_refused_owner "
                                       "CHECK (owner_name <> 'Refused Owner')")),
             qPrintable(admin.lastError().text()));
    Station s(QStringLiteral("Bench R"), QStringLiteral("shop"));
    QVERIFY(!s.startBeacon(6101).isEmpty());
    CliResult r = s.program(6101, kSerialIdentity, { QStringLiteral("--owner-name"), QStringLiteral("Refused Owner") });
    QVERIFY2(r.code == 0, qPrintable(describe(r))); // programmed and kept here
    const QString refusedHex = r.json.value(QStringLiteral("hexId")).toString();
    QVERIFY2(r.json.value(QStringLiteral("registerStatus")).toString().contains(QLatin1String("refused by the register")),
             qPrintable(describe(r)));
    QVERIFY(!s.startBeacon(6102).isEmpty());
    r = s.program(6102, kSerialIdentity);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString goodHex = r.json.value(QStringLiteral("hexId")).toString();
    // The refused one did not hold the next back; it waits, and the reason is the server's.
    QCOMPARE(rows(goodHex).size(), 1);
    QCOMPARE(rows(refusedHex).size(), 0);
    r = s.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code != 0 && r.err.contains("no_refused_owner") && r.err.contains("6101"), qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 1);
    // Once the rule is gone it is sent like any other, and nothing twice.
    QVERIFY2(admin.exec(QStringLiteral("ALTER TABLE public.quorvik_beacons DROP CONSTRAINT no_refused_owner")),
             qPrintable(admin.lastError().text()));
    r = s.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 1);
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 0);
    QCOMPARE(rows(refusedHex).size(), 1);
    QCOMPARE(rows(goodHex).size(), 1);
}

void TestRegister::aDuplicateMadeInAnOutageIsSaidWhenSent()
{
    Station g(QStringLiteral("Bench G"), QStringLiteral("shop"));
    Station h(QStringLiteral("Bench H"), QStringLiteral("shop"));
    const QStringList twin = mmsiIdentity(QStringLiteral("770001"));
    QVERIFY(!g.startBeacon(7001).isEmpty());
    CliResult r = g.program(7001, twin);
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString hex = r.json.value(QStringLiteral("hexId")).toString();

    // Bench H cannot ask, programs the same ID with its own station's check only, and sends later.
    QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->why()));
    QVERIFY(!h.startBeacon(7002).isEmpty());
    r = h.program(7002, twin, { QStringLiteral("--allow-unchecked"), QStringLiteral("Outage") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("hexId")).toString(), hex);
    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->why()));
    r = h.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 4, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 1);
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 0);
    const QJsonObject found = r.json.value(QStringLiteral("duplicates")).toArray().at(0).toObject();
    QCOMPARE(found.value(QStringLiteral("beaconSerial")).toString(), QStringLiteral("7002"));
    QCOMPARE(found.value(QStringLiteral("carriedBySerial")).toString(), QStringLiteral("7001"));
    QCOMPARE(found.value(QStringLiteral("carriedByStation")).toString(), QStringLiteral("Bench G"));
    QVERIFY2(r.err.contains("marked duplicate") && r.err.contains("7001") && r.err.contains("Bench G"),
             qPrintable(describe(r)));

    // Both rows say it, each naming the other, and Bench G's db who shows them to its technician.
    const QString hMark = column(hex, QStringLiteral("Bench H"), QStringLiteral("duplicate_reason"));
    QVERIFY2(hMark.startsWith(QLatin1String("Outage; ")) && hMark.contains("PLB 7001 of Bench G"), qPrintable(hMark));
    const QString gMark = column(hex, QStringLiteral("Bench G"), QStringLiteral("duplicate_reason"));
    QVERIFY2(gMark.contains("PLB 7002 of Bench H"), qPrintable(gMark));
    r = g.cli({ QStringLiteral("db"), QStringLiteral("who"), hex });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("beacons")).toInt(), 2);
    for (const QJsonValue &e : r.json.value(QStringLiteral("register")).toArray())
        QVERIFY2(!e.toObject().value(QStringLiteral("duplicateReason")).toString().isEmpty(),
                 qPrintable(QJsonDocument(e.toObject()).toJson()));
    // Bench H's own record carries the mark, and asking again tells nothing new.
    r = h.cli({ QStringLiteral("db"), QStringLiteral("who"), hex });
    QCOMPARE(r.json.value(QStringLiteral("local")).toArray().at(0).toObject().value(QStringLiteral("duplicateReason")).toString(),
             hMark);
    r = h.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 0);

    // A note written on the sent programming reaches the register too, and the mark stays.
    {
        QString error;
        RegisterOutbox::setConnectionOverride(SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error));
        DatabaseIfc db(h.env().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Aldmar/Quorvik PLB"), nullptr);
        RegisterOutbox outbox(&db, nullptr);
        QCOMPARE(db.count(), 1);
        QCOMPARE(outbox.waitingCount(), 0);
        QSignalSpy sends(&outbox, &RegisterOutbox::sendFinished);
        EpirbConfig *record = db.beaconAt(0);
        record->setAdditionalInfo(QStringLiteral("Owner told by phone"));
        QVERIFY(db.noteEdited(record));
        QVERIFY(record->registerPending());
        QTRY_COMPARE(sends.size(), 1);
        QCOMPARE(sends.first().at(0).toInt(), 0);
        QCOMPARE(outbox.waitingCount(), 0);
        QCOMPARE(column(hex, QStringLiteral("Bench H"), QStringLiteral("note")), QStringLiteral("Owner told by phone"));
        QCOMPARE(column(hex, QStringLiteral("Bench H"), QStringLiteral("duplicate_reason")), hMark);
        QCOMPARE(rows(hex).size(), 2);
    }
}

void TestRegister::allStationsPagesFollowEachOtherWhileOthersWrite()
{
    // Rows of one statement share their time of recording to the microsecond: only the row id
    // tells them apart, and a page must start exactly after the last row of the one before.
    const auto fill = [this](int from, int to) {
        rows(QStringLiteral("-")); // opens the probe connection
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("probe")));
        return q.exec(QStringLiteral("INSERT INTO public.quorvik_beacons (programming_key, hex_id, model, serial, "
                                     "protocol, country, data_block, station) SELECT 'keyset ' || n, 'ADCE0' || "
                                     "lpad(n::text, 10, '0'), 13, (90000 + n)::text, 15, 211, '\\x00', 'Keyset yard' "
                                     "FROM generate_series(%1, %2) AS n")
                          .arg(from)
                          .arg(to))
            ? QString()
            : q.lastError().text();
    };
    const QString filled = fill(1, 450);
    QVERIFY2(filled.isEmpty(), qPrintable(filled));
    QString error;
    RegisterQueryModel yard(SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error), nullptr);
    QSignalSpy pages(&yard, &RegisterQueryModel::pageLoaded);
    yard.setStation(QStringLiteral("Keyset yard"));
    QTRY_COMPARE(pages.size(), 1);
    QCOMPARE(yard.rowCount(), RegisterQueryModel::kPageRows);
    // Another station writes newer rows while this one reads: a page by position would show
    // as many rows of the first page again.
    const QString more = fill(451, 500);
    QVERIFY2(more.isEmpty(), qPrintable(more));
    QVERIFY(yard.canFetchMore(QModelIndex()));
    yard.fetchMore(QModelIndex());
    QVERIFY(yard.loading());
    QVERIFY(!yard.canFetchMore(QModelIndex())); // one page at a time
    QTRY_COMPARE(pages.size(), 2);
    yard.fetchMore(QModelIndex());
    QTRY_COMPARE(pages.size(), 3);
    QCOMPARE(yard.rowCount(), 450);
    QVERIFY(!yard.canFetchMore(QModelIndex()));
    QStringList serials;
    for (int row = 0; row < yard.rowCount(); ++row)
        serials << yard.data(yard.index(row, RegisterQueryModel::BeaconSerial), Qt::DisplayRole).toString();
    QCOMPARE(serials.first(), QStringLiteral("90450"));
    QCOMPARE(serials.last(), QStringLiteral("90001"));
    QCOMPARE(QSet<QString>(serials.cbegin(), serials.cend()).size(), 450);
    // By serial, upwards: the key is the text the server compares.
    yard.sortBy(RegisterQueryModel::BySerial, true);
    QTRY_COMPARE(pages.size(), 4);
    yard.fetchMore(QModelIndex());
    QTRY_COMPARE(pages.size(), 5);
    QCOMPARE(yard.rowCount(), 400);
    QCOMPARE(yard.data(yard.index(200, RegisterQueryModel::BeaconSerial), Qt::DisplayRole).toString(),
             QStringLiteral("90201"));
    QVERIFY(yard.error().isEmpty());
}

void TestRegister::aServerThatHangsIsACheckThatFailedWithItsReason()
{
    QString error;
    SharedRegister reg(SharedRegister::Connection::parse(m_cluster->url(QStringLiteral("register")), &error));
    QVERIFY2(reg.open(), qPrintable(reg.lastError()));
    // Another session holds the reservations' table: the claim waits on the server, which
    // gives up after the program's statement limit instead of never.
    rows(QStringLiteral("ADCE0AAAAAAAAAA")); // opens the probe connection
    QSqlDatabase probe = QSqlDatabase::database(QStringLiteral("probe"));
    QVERIFY(probe.transaction());
    QSqlQuery lock(probe);
    QVERIFY2(lock.exec(QStringLiteral("LOCK TABLE public.quorvik_claims IN ACCESS EXCLUSIVE MODE")),
             qPrintable(lock.lastError().text()));
    QElapsedTimer t;
    t.start();
    QList<SharedRegister::Entry> others;
    QVERIFY(!reg.claim(QStringLiteral("ADCE0AAAAAAAAAA"), 13, QStringLiteral("8001"), QString(), QString(), &others));
    qInfo("claim on a hanging server failed after %lld ms", qlonglong(t.elapsed()));
    QVERIFY2(reg.lastError().contains(QLatin1String("statement timeout")), qPrintable(reg.lastError()));
    QVERIFY(probe.rollback());
    QVERIFY2(reg.claim(QStringLiteral("ADCE0AAAAAAAAAA"), 13, QStringLiteral("8001"), QString(), QString(), &others),
             qPrintable(reg.lastError()));
    QVERIFY(reg.release(QStringLiteral("ADCE0AAAAAAAAAA"), 13, QStringLiteral("8001")));
}

void TestRegister::badCredentialsWrongHostAndNewerSchemaKeepTheRecord()
{
    Station d(QStringLiteral("Bench D"), QStringLiteral("shop"));
    QTemporaryDir elsewhere;
    const QString wrongPass = elsewhere.filePath(QStringLiteral("pgpass"));
    {
        QFile f(wrongPass);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("*:*:*:quorvik:not-the-password\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    d.env().insert(QStringLiteral("PGPASSFILE"), wrongPass);
    QVERIFY(!d.startBeacon(4004).isEmpty());
    // A register that refuses the station checks nothing: the write needs a reason.
    CliResult r = d.program(4004, kSerialIdentity);
    QVERIFY2(r.code == 5 && r.err.contains("refused the user name or password"), qPrintable(describe(r)));
    QVERIFY2(!r.err.contains("not-the-password"), qPrintable(describe(r)));
    r = d.program(4004, kSerialIdentity, { QStringLiteral("--allow-unchecked"), QStringLiteral("Password renewed later") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    const QString status = r.json.value(QStringLiteral("registerStatus")).toString();
    QVERIFY2(status.contains(QLatin1String("refused the user name or password")) && status.contains(QLatin1String(".pgpass")),
             qPrintable(status));
    const QString hex = r.json.value(QStringLiteral("hexId")).toString();
    QVERIFY(rows(hex).isEmpty());

    // A password given on the command line is refused and never repeated back.
    for (const QString &given : { QStringLiteral("postgresql://quorvik:s3cr3t@localhost/register"),
                                  QStringLiteral("postgresql://quorvik:s3cr3t@localhost:99999/register"),
                                  QStringLiteral("postgresql://quorvik@localhost/register?password=s3cr3t"),
                                  QStringLiteral("host=localhost password=s3cr3t") }) {
        r = d.cli({ QStringLiteral("db"), QStringLiteral("send"), QStringLiteral("--register"), given });
        QVERIFY2(r.code == 2 && !r.err.isEmpty() && !r.err.contains("s3cr3t") && !r.out.contains("s3cr3t"),
                 qPrintable(given + QLatin1Char('\n') + describe(r)));
    }

    // A wrong host says so; the record still waits.
    r = d.cli({ QStringLiteral("db"), QStringLiteral("send"), QStringLiteral("--register"),
                QStringLiteral("postgresql://quorvik@localhost:9/register?host=/nonexistent-socket-folder") });
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("Register: cannot reach the server"), qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 1);

    // A register of a later program version is left alone.
    QCOMPARE(m_cluster->exec(QStringLiteral("future"),
                             QStringLiteral("CREATE TABLE quorvik_schema (version integer NOT NULL, upgraded_at "
                                            "timestamptz NOT NULL DEFAULT now()); INSERT INTO quorvik_schema VALUES (99)")),
             QString());
    d.env().insert(QStringLiteral("PGPASSFILE"), m_cluster->passFile());
    r = d.cli({ QStringLiteral("db"), QStringLiteral("send"), QStringLiteral("--register"),
                m_cluster->url(QStringLiteral("future")) });
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("newer than this program"), qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("waiting")).toInt(), 1);

    // With the right password the record that waited arrives.
    r = d.cli({ QStringLiteral("db"), QStringLiteral("send") });
    QVERIFY2(r.code == 0, qPrintable(describe(r)));
    QCOMPARE(r.json.value(QStringLiteral("sent")).toInt(), 1);
    QCOMPARE(rows(hex), (QList<QPair<QString, QString>>{ { QStringLiteral("Bench D"), QString() } }));
}

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
