#include "core/funcoes/funcoes.Senha.h"

#include "core/util/Util.Criptografia.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <cmath>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

// Letters typed in small case become capitals as they are typed.
class TValidadorMaiusculas : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &pTexto, int &) const override
    {
        pTexto = pTexto.toUpper();
        return Acceptable;
    }
};

// The window system's multiply-divide: a product divided, rounded half away from zero.
int mulDiv(int pValor, int pNumerador, int pDenominador)
{
    return int(std::lround(double(pValor) * pNumerador / pDenominador));
}

} // namespace

// Not EncriptaASCII of the scrambler, which refuses what this form has always stored: positions
// beyond the text become "000" and a code above 999 keeps its last three digits.
QString CodificaSenha(const QString &Senha, std::uint16_t Tamanho)
{
    QString senha = Senha;
    if (Tamanho < 10 && senha.size() < 11)
        senha += QString(11 - senha.size(), u' ');
    QString codigo;
    for (int i = Tamanho; i >= 1; --i) {
        const int caractere = i <= senha.size() ? senha[i - 1].unicode() : 0;
        codigo += u"%1"_s.arg(caractere % 1000, 3, 10, QChar(u'0'));
    }
    return codigo;
}

QString DecodificaSenha(const QString &Codigo, std::uint16_t Tamanho)
{
    return Util::Criptografia::TCriptografia::get().DecriptaASCII(Codigo, Tamanho);
}

bool SenhaConfere(const QString &Armazenada, const QString &Digitada)
{
    return DecodificaSenha(Armazenada, 8).trimmed() == Digitada.trimmed();
}

QSize LarguraMediaCaractere(const QFontMetrics &Tela)
{
    const QString letras = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    return QSize(Tela.horizontalAdvance(letras) / 52, Tela.height());
}

bool InputSenha(const QString &Titulo, const QString &Rotulo, QString &Valor)
{
    QDialog dialogo;
    dialogo.setWindowTitle(Titulo);
    const QSize media = LarguraMediaCaractere(dialogo.fontMetrics());
    const int cx = media.width();
    const int cy = media.height();
    dialogo.setFixedSize(mulDiv(cx, 180, 4), mulDiv(cy, 63, 8));

    auto *lblRotulo = new QLabel(Rotulo, &dialogo);
    lblRotulo->adjustSize();
    lblRotulo->move(mulDiv(cx, 8, 4), mulDiv(cy, 8, 8));

    auto *edtSenha = new QLineEdit(&dialogo);
    edtSenha->setObjectName(u"edtSenha"_s);
    edtSenha->setGeometry(lblRotulo->x(), mulDiv(cy, 19, 8), mulDiv(cx, 164, 4),
                          edtSenha->sizeHint().height());
    edtSenha->setMaxLength(255);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet(u"lineedit-password-character: 42"_s); // "*"
    edtSenha->setValidator(new TValidadorMaiusculas(edtSenha));
    edtSenha->setText(Valor);
    edtSenha->selectAll();

    const int topoBotoes = mulDiv(cy, 41, 8);
    const int larguraBotao = mulDiv(cx, 50, 4);
    const int alturaBotao = mulDiv(cy, 14, 8);
    auto *btnOK = new QPushButton(u"OK"_s, &dialogo);
    btnOK->setObjectName(u"btnOK"_s);
    btnOK->setGeometry(mulDiv(cx, 38, 4), topoBotoes, larguraBotao, alturaBotao);
    btnOK->setDefault(true);
    QObject::connect(btnOK, &QPushButton::clicked, &dialogo, &QDialog::accept);
    auto *btnCancelar = new QPushButton(u"Cancelar"_s, &dialogo);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnCancelar->setGeometry(mulDiv(cx, 92, 4), topoBotoes, larguraBotao, alturaBotao);
    QObject::connect(btnCancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);

    if (const QScreen *tela = QGuiApplication::primaryScreen())
        dialogo.move(tela->geometry().center() - dialogo.rect().center());

    if (dialogo.exec() != QDialog::Accepted)
        return false;
    Valor = edtSenha->text();
    return true;
}

} // namespace funcoes
