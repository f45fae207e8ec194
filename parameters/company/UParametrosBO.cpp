#include "parameters/company/UParametrosBO.h"

#include "core/data/ErroDao.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "parameters/company/UParacadDao.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

TParametrosBO &TParametrosBO::getInstancia()
{
    static TParametrosBO instancia;
    return instancia;
}

void TParametrosBO::RegistraServicosFuncoes()
{
    funcoes::Servicos().CodEmpresaProd = [] { return getInstancia().ParaCad().Codempresaprod; };
}

TFbConexao &TParametrosBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::get().getConn();
}

const TParacad &TParametrosBO::ParaCad()
{
    if (!vParaCad) {
        try {
            vParaCad = TParacadDao(conexao()).FRetorna().value_or(TParacad());
        } catch (const std::exception &e) {
            throw EBase(u"Falha ao buscar ParaCad.\r"_s + mensagemDe(e));
        }
    }
    return *vParaCad;
}
