#include "parameters/documents/UFormapagtodavDaoImpl.h"

#include "parameters/documents/UFormapgtoavistanodavDao.h"

using namespace Qt::StringLiterals;

namespace {

/// The shared flags, and the digital wallet, read only where the table has it.
TColunasDao colunas()
{
    TColunasDao lista = ColunasDasFormasDoDav();
    lista.push_back({u"CARTEIRADIGITAL"_s, u"CarteiraDigital"_s, TTipoColuna::Inteiro, true});
    return lista;
}

const TColunasDao g_colunasFormapagtodav = colunas();

} // namespace

TFormapagtodavDaoImpl::TFormapagtodavDaoImpl(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"FORMAPAGTODAV"_s, g_colunasFormapagtodav, {u"CODEMPRESA"_s},
                   u"TFormapagtodavDaoImpl"_s)
{}
