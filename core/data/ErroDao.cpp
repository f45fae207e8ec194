#include "core/data/ErroDao.h"

#include "core/funcoes/funcoes.Catalogo.h"
#include "platform/db/EBancoDados.h"

using namespace Qt::StringLiterals;

QString mensagemDe(const std::exception &pErro)
{
    if (const auto *e = dynamic_cast<const EBase *>(&pErro))
        return e->Message();
    return QString::fromUtf8(pErro.what());
}

void lancaMantendoCodigos(const QString &pMensagem, const std::exception &pErro)
{
    if (const auto *banco = dynamic_cast<const EBancoDados *>(&pErro))
        throw EBancoDados(pMensagem, banco->Codigos());
    throw EBase(pMensagem);
}

void relancaComMotivo(const QString &pTexto, const std::exception &pErro, TClasseDoErro pClasse)
{
    QString texto = pTexto.isEmpty() ? mensagemDe(pErro) : pTexto + u'\r' + mensagemDe(pErro);
    if (pClasse == TClasseDoErro::Mostra)
        texto += u'\r' + funcoes::NomeClasseErro(pErro);
    lancaMantendoCodigos(texto, pErro);
}

EBase erroDao(TOperacaoDao pOperacao, const QString &pClasseDao, const std::exception &pErro)
{
    QString verbo;
    switch (pOperacao) {
    case TOperacaoDao::Insercao:
        verbo = u"inserir"_s;
        break;
    case TOperacaoDao::Atualizacao:
        verbo = u"atualizar"_s;
        break;
    case TOperacaoDao::Exclusao:
        verbo = u"apagar"_s;
        break;
    case TOperacaoDao::AtualizacaoOuInsercao:
        verbo = u"atualizar/inserir"_s;
        break;
    }
    return EBase(
        mensagemComMotivo(u"Ocorreu um erro ao tentar %1 os dados da %2."_s.arg(verbo, pClasseDao),
                          mensagemDe(pErro)));
}
