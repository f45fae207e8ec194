#pragma once
// The message double: while an object of this class lives, every TMessageUtil box is recorded
// here instead of shown, and questions get the answers the test gave.
//
//     TMensagensGravadas mensagens;            // installed until the end of the scope
//     mensagens.respondePerguntas({false});    // the next Pergunta answers "&Não"
//     tela.findChild<QPushButton *>(u"btnGravar"_s)->click();
//     EXPECT_EQ(mensagens.alertas(), QStringList{u"Informe o código."_s});
#include "core/ui/uMessageUtil.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

struct TMensagemGravada
{
    TTipoCaixa tipo;
    QString titulo;
    QString texto;
};

class TMensagensGravadas
{
public:
    TMensagensGravadas();
    ~TMensagensGravadas();
    TMensagensGravadas(const TMensagensGravadas &) = delete;
    TMensagensGravadas &operator=(const TMensagensGravadas &) = delete;

    /// Answers of the next questions, in order. A question with no answer left fails the test
    /// and answers false.
    void respondePerguntas(std::initializer_list<bool> pRespostas);
    /// Runs after each box is recorded, while the caller still waits on it (to look at a
    /// screen in the middle of a handler, or close a dialog).
    void aoMostrar(std::function<void(const TMensagemGravada &)> pAcao);

    const QList<TMensagemGravada> &todas() const;
    QStringList textos(TTipoCaixa pTipo) const;
    QStringList alertas() const { return textos(TTipoCaixa::Alerta); }
    QStringList erros() const { return textos(TTipoCaixa::Erro); }
    QStringList informacoes() const { return textos(TTipoCaixa::Informacao); }
    QStringList perguntas() const { return textos(TTipoCaixa::Pergunta); }
    void limpa();

    struct Estado
    {
        QList<TMensagemGravada> mensagens;
        std::deque<bool> respostas;
        std::function<void(const TMensagemGravada &)> aoMostrar;
    };

private:
    std::shared_ptr<Estado> m_estado;
    std::unique_ptr<TCaixaMensagens> m_anterior;
};

/// Installed by the test main: a box shown while no TMensagensGravadas lives fails the test
/// (instead of waiting for a click that never comes) and answers false.
void instalaCaixaSemDuplo();
