#include "parameters/documents/UModelorelatoriodavDaoImpl.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasModelorelatoriodav = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"NOMEMODELORELATORIO"_s, u"Nomemodelorelatorio"_s, TTipoColuna::Texto},
};

} // namespace

// The update sets the name of every model of the branch.
TModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"MODELORELATORIODAV"_s, g_colunasModelorelatoriodav,
                   {u"CODEMPRESA"_s}, u"TModelorelatoriodavDaoImpl"_s, true)
{}
