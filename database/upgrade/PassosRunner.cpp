#include "database/upgrade/PassosRunner.h"

#include "core/data/ErroDao.h"
#include "core/log/TLogArquivoBase.h"
#include "database/upgrade/UAtualizacaoBaseDados.h"
#include "platform/EBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace PassosRunner {

void Identidade(TAtualizacaoBaseDados &pA, const QString &pGerador, const QString &pTabela,
                const QString &pTrigger, const QString &pColuna, qint64 pInicio)
{
    if (!pA.VerificaExistencia({}, pTabela, 1))
        return;
    if (!pA.VerificaExistencia(pGerador, {}, 7))
        pA.fbAtualizaGenerator(pGerador, pInicio);
    if (pA.VerificaExistencia(pTrigger, pTabela, 6))
        return;
    const QString coluna = u"NEW."_s + pColuna;
    pA.fbAtualizaTrigger(pTabela, pTrigger, 0,
                         u"BEGIN\r  IF ("_s + coluna + u" IS NULL OR "_s + coluna
                             + u" = 0) THEN\r    "_s + coluna + u" = GEN_ID("_s + pGerador
                             + u", 1);\rEND"_s);
}

void PassoQueEncerra(TAtualizacaoBaseDados &pA, const QString &pScript, bool pGravar,
                     const std::function<void()> &pCorpo)
{
    pA.InformaProgresso(pScript, 0);
    try {
        pCorpo();
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u"\r"_s + NomeClasse(typeid(e)));
    }
    pA.PGravaScript(pScript, pGravar);
}

QString UrlServicoMdfe(const QString &pAmbiente, const QString &pServico)
{
    const QString host = pAmbiente == u"1"_s ? u"https://mdfe.svrs.rs.gov.br"_s
                                             : u"https://mdfe-homologacao.svrs.rs.gov.br"_s;
    return host + u"/ws/"_s + pServico + u"/"_s + pServico + u".asmx"_s;
}

} // namespace PassosRunner
