#include "purchasing/FornecedorBO.h"

#include "core/data/ErroDao.h"
#include "core/data/TCondicao.h"
#include "core/data/Util.Conexao.h"
#include "core/util/UValidacoes.h"
#include "partners/records/UFornecedorDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

} // namespace

TFornecedorBO &TFornecedorBO::getInstancia()
{
    static TFornecedorBO instancia(TConexao::get().getConn());
    return instancia;
}

std::optional<TFornecedor> TFornecedorBO::RetornaFornecedor(const QString &pCodFornec) const
{
    try {
        const TFornecedorDaoImpl dao(vConexao);
        if (pCodFornec.size() < 7)
            return dao.FRetorna(pCodFornec);
        return dao.FRetorna(TCondicao(u"Cgccpf = :CGCCPF"_s).Valor(u"CGCCPF"_s, pCodFornec), 0);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao buscar fornecedor."_s, e, TClasseDoErro::Omite);
    }
}

QString TFornecedorBO::RetornaNome(const QString &pCodFornec) const
{
    const std::optional<TFornecedor> fornecedor = RetornaFornecedor(pCodFornec);
    return fornecedor ? fornecedor->Nome : QString();
}

bool TFornecedorBO::ValidaCPFCNPJ(const TFornecedor &pFornecedor) const
{
    try {
        return TValidacoes::ValidaCPFCNPJ(pFornecedor.Cgccpf, pFornecedor.Pessoa_fj);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao validar CPF/CNPJ do fornecedor."_s, e, TClasseDoErro::Omite);
    }
}

bool TFornecedorBO::ValidaInscESt(const TFornecedor &pFornecedor) const
{
    try {
        if (pFornecedor.Inscest == u"ISENTO"_s || pFornecedor.Pessoa_fj == u"F"_s)
            return true;
        return TValidacoes::ValidaInscEst(pFornecedor.Inscest, pFornecedor.Estado);
    } catch (const std::exception &e) {
        relancaComMotivo(u"Falha ao validar inscrição estadual do fornecedor."_s, e,
                         TClasseDoErro::Omite);
    }
}
