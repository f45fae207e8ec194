#include "core/util/Util.Funcoes.h"

#include "core/util/DigitosVerificadores.h"
#include "core/util/UClassFuncoes.Validacao.h"
#include "platform/EBase.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace Util::Funcoes {

namespace {

// The states with their IBGE codes.
constexpr const char16_t *estadosIBGE[][2] = {
    {u"RO", u"11"}, {u"AC", u"12"}, {u"AM", u"13"}, {u"RR", u"14"}, {u"PA", u"15"}, {u"AP", u"16"},
    {u"TO", u"17"}, {u"MA", u"21"}, {u"PI", u"22"}, {u"CE", u"23"}, {u"RN", u"24"}, {u"PB", u"25"},
    {u"PE", u"26"}, {u"AL", u"27"}, {u"SE", u"28"}, {u"BA", u"29"}, {u"MG", u"31"}, {u"ES", u"32"},
    {u"RJ", u"33"}, {u"SP", u"35"}, {u"PR", u"41"}, {u"SC", u"42"}, {u"RS", u"43"}, {u"MS", u"50"},
    {u"MT", u"51"}, {u"GO", u"52"}, {u"DF", u"53"}};

// The entry of the table whose column pColuna equals pTexto; the other column, or empty.
QString procuraEstado(const QString &pTexto, int pColuna)
{
    for (const auto &estado : estadosIBGE)
        if (pTexto == QStringView(estado[pColuna]))
            return QString::fromUtf16(estado[1 - pColuna]);
    return {};
}

} // namespace

bool TChaveAcesso::IsEmpty() const
{
    for (const QString *parte : {&UF, &AAMM, &CNPJ, &Modelo, &Serie, &NumeroDFe, &FormaEmissao,
                                 &CodigoNumerico, &DV, &Completa})
        if (parte->trimmed().isEmpty())
            return true;
    return false;
}

bool TFuncoes::ValidaCNPJCPF(const QString &pCNPJCPF, TTipoPessoa pTipoPessoa) const
{
    return DigitosVerificadores::cpfCnpjSemPontuacao(pCNPJCPF,
                                                     pTipoPessoa == TTipoPessoa::tpJuridica);
}

QString TFuncoes::Mod11(const QString &pCodigo) const
{
    return DigitosVerificadores::modulo11Texto(QStringView(pCodigo).trimmed());
}

bool TFuncoes::ValidaChaveAcesso(const QString &pChave, TChaveAcesso &pChaveAcesso) const
{
    if (pChave.size() != 44)
        throw EBase(u"A chave de acesso deve possuir 44 dígitos."_s);
    pChaveAcesso.UF = pChave.mid(0, 2);
    pChaveAcesso.AAMM = pChave.mid(2, 4);
    pChaveAcesso.CNPJ = pChave.mid(6, 14);
    pChaveAcesso.CPF = pChave.mid(9, 11);
    pChaveAcesso.Modelo = pChave.mid(20, 2);
    pChaveAcesso.Serie = pChave.mid(22, 3);
    pChaveAcesso.NumeroDFe = pChave.mid(25, 9);
    pChaveAcesso.FormaEmissao = pChave.mid(34, 1);
    pChaveAcesso.CodigoNumerico = pChave.mid(35, 8);
    pChaveAcesso.DV = pChave.mid(43, 1);
    pChaveAcesso.Completa = pChave;

    if (procuraEstado(pChaveAcesso.UF, 1).isEmpty())
        throw EBase(u"A UF da chave de acesso é inválida."_s);

    const QString data =
        u"01/"_s + pChaveAcesso.AAMM.mid(2, 2) + u"/20"_s + pChaveAcesso.AAMM.left(2);
    if (!QDate::fromString(data, u"dd/MM/yyyy"_s).isValid())
        throw EBase(u"A data de emissão da chave de acesso é inválida"_s);

    if (!ValidaCNPJCPF(pChaveAcesso.CNPJ, TTipoPessoa::tpJuridica)) {
        if (pChaveAcesso.CPF.trimmed() == u"0"_s)
            pChaveAcesso.CPF.clear();
        // A CPF issuer fills the field's first three digits with zeros; without them the field
        // is a CNPJ with wrong check digits, whatever its last eleven digits happen to be.
        const bool cpfValido = pChaveAcesso.CNPJ.startsWith(u"000"_s)
                               && ValidaCNPJCPF(pChaveAcesso.CPF, TTipoPessoa::tpFisica);
        if (!pChaveAcesso.CPF.trimmed().isEmpty() && !cpfValido)
            throw EBase(u"O CNPJ/CPF da chave de acesso é inválido."_s);
    }

    // Letters belong only to an alphanumeric CNPJ, valued as its own check digits value them;
    // anywhere else a non-digit raises the conversion error.
    DigitosVerificadores::exigeDigitos(QStringView(pChave).first(6));
    DigitosVerificadores::exigeDigitos(QStringView(pChave).sliced(20, 23));
    if (DigitosVerificadores::modulo11Texto(QStringView(pChave).first(43), true) != pChaveAcesso.DV)
        throw EBase(u"O digito verificador da chave de acesso é inválido"_s);
    return true;
}

bool TFuncoes::ValidaCodigoEAN(const QString &pCodigo) const
{
    return UClassFuncoes::TFuncoes::validaCodigoEAN(pCodigo);
}

bool TFuncoes::ValidaPrefixoEANNacional(const QString &pCodigo) const
{
    return UClassFuncoes::TFuncoes::validaPrefixoEANNacional(pCodigo);
}

bool TFuncoes::ValidaPrefixoGS1(const QString &pCodigo) const
{
    return UClassFuncoes::TFuncoes::ValidaPrefixoGS1(pCodigo);
}

QString TFuncoes::RetornaSiglaOuCodigoUF(const QString &pSigla, const QString &pCodigo) const
{
    if (!pSigla.trimmed().isEmpty())
        return procuraEstado(pSigla.trimmed(), 0);
    if (!pCodigo.trimmed().isEmpty())
        return procuraEstado(pCodigo.trimmed(), 1);
    return {};
}

} // namespace Util::Funcoes
