#include "core/util/UValidacoes.h"

#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/util/DigitosVerificadores.h"

using namespace Qt::StringLiterals;

namespace {

QString semPontuacao(QString pTexto, QStringView pPontuacao)
{
    pTexto.removeIf([pPontuacao](QChar c) { return pPontuacao.contains(c); });
    return pTexto;
}

} // namespace

bool TValidacoes::ValidaCPFCNPJ(const QString &PCgcCpf, const QString &pTipoPessoa)
{
    // Callers pass the stored number, which may carry its usual punctuation: it is checked on
    // what remains, so a formatted number is not refused for its formatting.
    const QString numero = semPontuacao(PCgcCpf.trimmed(), u"./-");
    if (DigitosVerificadores::vazioOuRepetido(numero))
        return false;
    if (pTipoPessoa == u"J"_s)
        return DigitosVerificadores::cnpjConfere(numero);
    return DigitosVerificadores::cpfConfere(numero);
}

bool TValidacoes::ValidaInscEst(const QString &IE, const QString &UF)
{
    const QString ie = semPontuacao(IE, u".-/,");
    if (ie == u"ISENTO"_s)
        return true;
    if (ie.isEmpty())
        return false;
    const funcoes::TValidadorIE validador = funcoes::ValidadorIEDoEstado(UF);
    if (!validador)
        return true;
    // Here Pará registrations begin with 15 only; the validator of funcoes also takes 75.
    if (UF == u"PA"_s && !ie.startsWith(u"15"_s))
        return false;
    return validador(ie);
}
