// What the sign-in methods screen says: a failed change in the user's words
// and the e-mail dialog's checks.
#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/auth_methods_controller.h"
#include "account/state_error.h"
#include "account/transport_error.h"
#include "support/test_class.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <functional>

// Both checks are data driven, so a new error or input is one more row and the test bodies stay as
// they are.
class AuthMethodsControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected texts below are the English translations, so the catalogue has to be
        // installed before errorText() runs. If it does not load, QVERIFY fails here and Qt Test
        // runs none of the rows.
        QVERIFY(_english.load(QStringLiteral(":/i18n/korvex_en.qm")));
        QCoreApplication::installTranslator(&_english);
    }

    void cleanupTestCase() { QCoreApplication::removeTranslator(&_english); }

    void errorText_data()
    {
        // A row holds a function that throws rather than a ready exception, so the concrete type
        // reaches the catch block unsliced.
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<QString>("text");

        // This row and the next share status 409 and differ only in the code, so the code must
        // pick the sentence.
        QTest::newRow("the last way in") << std::function<void()>([] {
            throw ApiException(QStringLiteral("last_auth_method"), 409);
        }) << QStringLiteral("This is your only way to sign in — attach another one first");
        QTest::newRow("e-mail of another account") << std::function<void()>([] {
            throw ApiException(QStringLiteral("email_taken"), 409);
        }) << QStringLiteral("This email is already attached to another account");
        // A code without a sentence of its own gets the general wording, with the type, status and
        // message in brackets.
        QTest::newRow("another refusal") << std::function<void()>([] {
            throw ApiException(QStringLiteral("HTTP 500: oops"), 500);
        }) << QStringLiteral("Could not complete (ApiException(500): HTTP 500: oops)");
        QTest::newRow("signed out") << std::function<void()>([] {
            throw AuthException(QStringLiteral("not_logged_in"), 401);
        }) << QStringLiteral("Authorization error: not_logged_in");
        // A StateError message comes through bare, without the "Could not complete" wrapping.
        QTest::newRow("no server") << std::function<void()>([] {
            throw StateError(QStringLiteral("server_url_missing"));
        }) << QStringLiteral("server_url_missing");
        QTest::newRow("no answer") << std::function<void()>([] {
            throw TransportError(TransportError::Kind::Timeout, QUrl("https://h/api"), QStringLiteral("timed out"));
        }) << QStringLiteral("Could not complete (timed out, uri=https://h/api)");
    }

    void errorText()
    {
        QFETCH(std::function<void()>, raise);
        QFETCH(QString, text);
        // The exception_ptr keeps the exception alive, with its type, after the catch block has
        // ended.
        std::exception_ptr failure;
        try {
            raise();
        } catch (...) {
            failure = std::current_exception();
        }
        QCOMPARE(AuthMethodsController::errorText(failure), text);
    }

    void dialogChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");

        // "eight888" has exactly 8 characters and passes, while "seven77" in the next row has 7
        // and fails, which pins the limit from both sides.
        QTest::newRow("both fine") << "ann@example.org" << "eight888" << "" << "";
        QTest::newRow("7 characters") << "ann@example.org" << "seven77" << "" << "min 8 chars";
        // Three blanks are no address, and both fields report their error at once.
        QTest::newRow("empty") << "   " << "" << "invalid" << "min 8 chars";
        QTest::newRow("no at sign") << "ann.example.org" << "long enough" << "invalid" << "";
    }

    void dialogChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        QCOMPARE(AuthMethodsController::emailError(email), emailError);
        QCOMPARE(AuthMethodsController::passwordError(password), passwordError);
    }

private:
    QTranslator _english;
};

KORVEX_TEST_GUILESS_MAIN(AuthMethodsControllerTest)
#include "test_auth_methods_controller.moc"
