#include "parameters/documents/UFormapgtoavistanodavDao.h"

using namespace Qt::StringLiterals;

const TColunasDao &ColunasDasFormasDoDav()
{
    static const TColunasDao colunas = {
        {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
        {u"DINHEIRO"_s, u"Dinheiro"_s, TTipoColuna::Texto},
        {u"CHEQUE"_s, u"Cheque"_s, TTipoColuna::Texto},
        {u"RECEBER"_s, u"Receber"_s, TTipoColuna::Texto},
        {u"CONVENIO"_s, u"Convenio"_s, TTipoColuna::Texto},
        {u"TICKET"_s, u"Ticket"_s, TTipoColuna::Texto},
        {u"CARTAO"_s, u"Cartao"_s, TTipoColuna::Texto},
        {u"DEPOSITOS"_s, u"Depositos"_s, TTipoColuna::Texto},
        {u"FINANCEIRA"_s, u"Financeira"_s, TTipoColuna::Texto},
        {u"CREDITOS"_s, u"Creditos"_s, TTipoColuna::Texto},
    };
    return colunas;
}

TFormapgtoavistanodavDao::TFormapgtoavistanodavDao(TFbConexao &pConexao)
    : TDaoDaFilial(pConexao, u"FORMAPGTOAVISTANODAV"_s, ColunasDasFormasDoDav(), {u"CODEMPRESA"_s},
                   u"TFormapgtoavistanodavDao"_s, true)
{}
