// Historic step NOVO DAV: the database made ready for the sales documents.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/ErroDao.h"
#include "database/upgrade/sales_documents/UPreparaBancoDeDados.h"
#include "platform/EBase.h"

#include <exception>

using namespace Qt::StringLiterals;

void TAtualizaBaseDados::pAtualizaScriptNovoDav(const QString &pScript, bool pGravar)
{
    InformaProgresso(pScript, 0);
    // The preparation commits each change itself: the engine applies DDL only at commit.
    TDAVPreparaBanco preparacao(vConexao);
    std::exception_ptr falha;
    try {
        preparacao.PreparaBancoParaDav();
    } catch (const std::exception &) {
        falha = std::current_exception();
    }
    // The parameter columns are checked also after a failed preparation.
    try {
        preparacao.VerificaTabelaParamDAV();
    } catch (const std::exception &) {
        if (!falha)
            falha = std::current_exception();
    }
    if (falha) {
        // Raised: the step stays pending and the run ends here, since the later steps rely on
        // the sales-document tables.
        try {
            std::rethrow_exception(falha);
        } catch (const std::exception &e) {
            throw EBase(u"Erro ao preparar banco de dados para o DAV.\n"_s + mensagemDe(e));
        }
    }
    PGravaScript(pScript, pGravar);
}
