#include "core/funcoes/funcoes.Texto.h"

#include "core/util/UClassFuncoes.Datas.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace {

QString filtra(const QString &pTexto, bool (*pAceita)(QChar))
{
    QString resultado;
    for (const QChar c : pTexto)
        if (pAceita(c))
            resultado += c;
    return resultado;
}

bool ehLetraAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The last occurrence of `pVelho`, replaced in the plain or in the same-width form.
QString substituiUltima(const QString &pTexto, const QString &pVelho, const QString &pNovo,
                        bool pManterTamanho)
{
    const qsizetype posicao = pTexto.lastIndexOf(pVelho);
    if (posicao < 0)
        return pTexto;
    QString resultado = pTexto;
    if (!pManterTamanho)
        resultado.replace(posicao, pVelho.size(), pNovo);
    else if (pNovo.size() < pVelho.size())
        resultado.replace(posicao, pVelho.size(),
                          pNovo + QString(pVelho.size() - pNovo.size(), u' '));
    else
        resultado.replace(posicao, pNovo.size(), pNovo);
    return resultado;
}

const QString acentuados = u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇ+ÝŸÑ"_s;
const QString semAcentoTexto = u"aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCCYYN"_s;

// The 68 characters of the program's list (the diaeresis U+00A8 appears twice there).
const QString especiais = QString::fromUtf16(
    u"\u003C\u003E\u0026\u003B\u0022\u0027\u00D8\u00F8\u00D0\u00DE\u00FE\u00F0\u00C6\u00DF"
    u"\u00E6\u00BC\u00BD\u00A1\u00BE\u00A3\u00A9\u00A5\u00AE\u00A7\u00AA\u00A4\u00B2\u00A6"
    u"\u00B3\u00AB\u00B9\u00AC\u00AF\u00AD\u00B5\u00BA\u00B6\u00B4\u00B7\u00A8\u00B0\u00B1"
    u"\u00B8\u00BB\u00BF\u00D7\u00A2\u00F7\u005E\u0021\u0040\u0023\u0024\u0025\u00A8\u002A"
    u"\u0028\u0029\u005F\u003D\u007B\u007D\u005B\u005D\u0060\u007E\u007C\u003F");

} // namespace

namespace funcoes {

QString StrZero(const QString &Texto, int Tamanho)
{
    return UClass::StrZero(Texto, Tamanho);
}

QString PreencheTexto(const QString &Texto, const QString &Preenchimento, int Tamanho,
                      bool Esquerda)
{
    const int vezes = Tamanho - int(Texto.size());
    if (vezes <= 0)
        return Texto;
    const QString enchimento = Preenchimento.repeated(vezes);
    return Esquerda ? enchimento + Texto : Texto + enchimento;
}

QString Espacos(int Quantidade)
{
    return UClass::RetornaEspaco(Quantidade);
}

QString Replica(const QString &Texto, int Quantidade)
{
    return UClass::Replicar(Texto, Quantidade);
}

QChar PrimeiroCaractere(const QString &Texto)
{
    return Texto.isEmpty() ? QChar(u'\0') : Texto[0];
}

QString CopiaEsquerda(const QString &Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.left(Quantidade) : QString();
}

QString CopiaDireita(const QString &Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.right(Quantidade) : QString();
}

QString CopiaDireita2(const QString &Texto, int Quantidade)
{
    return CopiaDireita(Texto, Quantidade);
}

bool ContemTexto(const QString &Procurado, const QString &Texto)
{
    return UClass::LocalizaStringEmOutraString(Procurado, Texto);
}

bool EhInteiro(const QString &Texto)
{
    return UClass::IsNumero(Texto);
}

QString SubstituiTexto(const QString &Texto, const QString &Velho, const QString &Novo,
                       bool ManterTamanho)
{
    if (Velho.isEmpty())
        return Texto;
    if (Velho != Novo && Novo.contains(Velho))
        throw EBase(u"O texto \"%1\" não pode ser substituído por \"%2\", que o contém."_s.arg(
            Velho, Novo));
    QString resultado = substituiUltima(Texto, Velho, Novo, ManterTamanho);
    while (Velho != Novo && resultado.contains(Velho))
        resultado = substituiUltima(resultado, Velho, Novo, false);
    return resultado;
}

QString NomeMes(int Mes)
{
    return UClass::NomeMes(Mes);
}

QString NomeMesTexto(const QString &Mes)
{
    return NomeMes(TFormatoNumero::StrToInt(Mes));
}

QString LetraColuna(int Coluna)
{
    return UClass::Base26(Coluna);
}

QString SomenteNumeros(const QString &Texto)
{
    return UClass::SoNumero(Texto);
}

QString SomenteLetras(const QString &Texto)
{
    return filtra(Texto, ehLetraAscii);
}

QString SomenteNumerosVirgula(const QString &Texto)
{
    return filtra(aparaTexto(Texto), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
}

QString ApenasDigitos(const QString &Texto)
{
    return filtra(Texto, [](QChar c) {
        return (c.unicode() >= 48 && c.unicode() <= 57)
               || (c.unicode() >= 96 && c.unicode() <= 105);
    });
}

QString RemoveAcentos(const QString &Texto, bool ManterEspeciais)
{
    QString resultado;
    for (QChar c : aparaTexto(Texto)) {
        if (const qsizetype indice = acentuados.indexOf(c); indice >= 0)
            c = semAcentoTexto[indice];
        if (!ManterEspeciais && especiais.contains(c))
            continue;
        resultado += c;
    }
    return resultado;
}

bool EhNumerico(const QString &Texto)
{
    return UClass::IsNumero2(Texto);
}

bool EstaVazio(const QString &Texto)
{
    return aparaTexto(Texto).isEmpty();
}

bool DataValida(const QString &Texto)
{
    return QDate::fromString(aparaTexto(Texto), u"dd/MM/yyyy"_s).isValid()
           || QDate::fromString(aparaTexto(Texto), u"d/M/yyyy"_s).isValid();
}

qint8 CharParaDigito(QChar c)
{
    return qint8(quint8((c.unicode() & 0xFF) - 48));
}

QChar DigitoParaChar(qint8 d)
{
    return QChar(char16_t(d + 48));
}

QString CompletaEsquerdaEspacos(int Tamanho, const QString &Texto)
{
    return PreencheTexto(Texto, u" "_s, Tamanho, true);
}

QString CompletaEsquerda(const QString &Texto, int Tamanho, QChar Caractere)
{
    const QString preenchido = PreencheTexto(Texto, QString(Caractere), Tamanho, true);
    return Tamanho >= 0 && preenchido.size() > Tamanho ? preenchido.right(Tamanho) : preenchido;
}

QString CompletaDireita(const QString &Texto, int Tamanho)
{
    return UClass::PadR(Texto, Tamanho);
}

QString AlinhaDireita(const QString &Texto, int Tamanho)
{
    return UClass::PadL(Texto, Tamanho);
}

QString Centraliza(const QString &Texto, int Largura)
{
    return UClass::PadC(Texto, Largura);
}

QVariant IIf(bool Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso)
{
    return UClass::IIF(Condicao, SeVerdadeiro, SeFalso);
}

QString InverteDiaMes(const QString &Texto)
{
    if (Texto.isEmpty())
        return {};
    return Texto.mid(3, 2) + u'/' + Texto.left(2) + u'/' + Texto.mid(6, 4) + Texto.mid(10);
}

bool AlgumVazio(std::initializer_list<QString> Textos)
{
    for (const QString &t : Textos)
        if (t.trimmed().isEmpty())
            return true;
    return false;
}

} // namespace funcoes
